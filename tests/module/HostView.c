/* The results record as a host written in C sees it: module/abi.h alone, text fields as
 * const char*. The C++ test hands it records filled in by the module's side. */
#include "module/abi.h"

#include "tests/module/HostView.h"

const char* HostProps(const void* record) { return ((const TRN_RESULTS*)record)->Props; }
const char* HostScript(const void* record) { return ((const TRN_RESULTS*)record)->Script; }
double HostPercent(const void* record) { return ((const TRN_RESULTS*)record)->Percent; }
int HostUsrBreak(const void* record) { return ((const TRN_RESULTS*)record)->UsrBreak; }
int HostTotal(const void* record) { return ((const TRN_RESULTS*)record)->Total; }
size_t HostRecordSize(void) { return sizeof(TRN_RESULTS); }
