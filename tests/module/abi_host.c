/* A host written in C against module/abi.h alone, built as its own program: loads the module
 * library by its file name, binds every entry point by name, and checks the records as such a
 * host sees them (sizes and offsets at run time, the description record the module fills in,
 * the calls that a host may make before the forms exist).
 *
 *   abi_host MODULE_LIBRARY      exit status 0 when everything holds
 */
#include <stdio.h>
#include <string.h>

#include "module/abi.h"

#ifdef _WIN32
#include <windows.h>
typedef HMODULE Library;
static Library Load(const char* path) { return LoadLibraryA(path); }
static void* Find(Library l, const char* name) { return (void*)GetProcAddress(l, name); }
static void Unload(Library l) { FreeLibrary(l); }
#else
#include <dlfcn.h>
typedef void* Library;
static Library Load(const char* path) { return dlopen(path, RTLD_NOW | RTLD_LOCAL); }
static void* Find(Library l, const char* name) { return dlsym(l, name); }
static void Unload(Library l) { dlclose(l); }
#endif

static int failures = 0;

static void Check(int ok, const char* what)
{
    if (!ok) {
        printf("FAILED: %s\n", what);
        ++failures;
    }
}

int main(int argc, char** argv)
{
    static const char* const entryPoints[] = {
        "InitializeScriptForms", "ShowExerForm", "GetExerFormAddress", "GetPropFormAddress",
        "GetPanelAddress", "FinalizeScriptForms", "GetScriptInfo", "SetCallbackFunction",
        "_NomigaPanelForm", "_NomigaFormMain",
    };
    Library lib;
    size_t i;
    SCRIPT_INIT info;
    KWZ_GET_SCRIPT_INFO getScriptInfo;
    KWZ_SHOW_EXER_FORM showExerForm;
    KWZ_GET_EXER_FORM_ADDRESS getExerFormAddress;
    void** formMain;

    if (argc != 2) {
        printf("usage: abi_host MODULE_LIBRARY\n");
        return 2;
    }
    /* The layout a 32-bit Windows host compiles: 112 bytes, texts at 84 and 88, the double
     * after them at 96; with 8-byte pointers the 120-byte form. */
    if (sizeof(void*) == 4) {
        Check(sizeof(TRN_RESULTS) == 112, "TRN_RESULTS is 112 bytes");
        Check(offsetof(TRN_RESULTS, Script) == 84 && offsetof(TRN_RESULTS, Props) == 88, "text fields at 84, 88");
        Check(offsetof(TRN_RESULTS, Percent) == 96 && offsetof(TRN_RESULTS, UsrBreak) == 104, "Percent at 96");
    } else {
        Check(sizeof(TRN_RESULTS) == 120, "TRN_RESULTS is 120 bytes");
    }
    Check(sizeof(SCRIPT_INIT) == 160, "SCRIPT_INIT is 160 bytes");

    lib = Load(argv[1]);
    if (!lib) {
        printf("FAILED: cannot load %s\n", argv[1]);
        return 1;
    }
    for (i = 0; i < sizeof entryPoints / sizeof entryPoints[0]; ++i) {
        char what[80];
        snprintf(what, sizeof what, "%s is exported", entryPoints[i]);
        Check(Find(lib, entryPoints[i]) != NULL, what);
    }
    getScriptInfo = (KWZ_GET_SCRIPT_INFO)Find(lib, "GetScriptInfo");
    showExerForm = (KWZ_SHOW_EXER_FORM)Find(lib, "ShowExerForm");
    getExerFormAddress = (KWZ_GET_EXER_FORM_ADDRESS)Find(lib, "GetExerFormAddress");
    formMain = (void**)Find(lib, "_NomigaFormMain");
    if (failures == 0) {
        /* Filled to its full width with NUL padding, never past it. */
        memset(&info, 0x55, sizeof info);
        Check(getScriptInfo(&info) == &info, "GetScriptInfo returns the record");
        Check(memchr(info.shortName, 0, sizeof info.shortName) != NULL, "short name NUL-terminated");
        Check(memchr(info.title, 0, sizeof info.title) != NULL, "title NUL-terminated");
        Check(memchr(info.scriptId, 0, sizeof info.scriptId) != NULL, "id NUL-terminated");
        Check(info.shortName[0] != 0 && info.title[0] != 0 && info.scriptId[0] != 0, "texts present");
        Check(info.scriptId[sizeof info.scriptId - 1] == 0, "id padded to its width");
        /* Before InitializeScriptForms there are no forms and no training. */
        Check(*formMain == NULL && getExerFormAddress() == NULL, "no training form yet");
        Check(showExerForm(1, 2) == -1, "ShowExerForm refuses before the forms exist");
        printf("%s | %s | %s\n", info.shortName, info.title, info.scriptId);
    }
    Unload(lib);
    printf("%d failures; TRN_RESULTS %u bytes, SCRIPT_INIT %u bytes\n", failures, (unsigned)sizeof(TRN_RESULTS),
           (unsigned)sizeof(SCRIPT_INIT));
    return failures == 0 ? 0 : 1;
}
