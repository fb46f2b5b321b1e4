/*
 * Declares readers for a results record, with C linkage so C++ tests can call them.
 */
#pragma once
#include <stddef.h>
#ifdef __cplusplus
extern "C" {
#endif
const char* HostProps(const void* record);
const char* HostScript(const void* record);
double HostPercent(const void* record);
int HostUsrBreak(const void* record);
int HostTotal(const void* record);
size_t HostRecordSize(void);
#ifdef __cplusplus
}
#endif
