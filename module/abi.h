/* The records that cross the boundary between the module and its host: the description record
 * handed out by GetScriptInfo and the results record handed to the host's callback.
 *
 * This is a plain C header; C and C++ hosts include it as it is. Layout rules, the same for every
 * compiler and platform:
 *   - little-endian, the Windows layout of the records;
 *   - every double sits on an 8-byte boundary and the results record is 8-byte aligned. A 32-bit
 *     compiler whose default places doubles on 4 bytes (the i386 System V ABI does) is made to
 *     use 8 by KWZ_ALIGN8, so 32-bit builds on every system get the same record;
 *   - a text field is one pointer wide: null for the empty text, otherwise a pointer to the first
 *     byte of a NUL-terminated Windows-1250 text, which a host reads as a const char*. The module
 *     owns the text; a host copies what it needs before its callback returns.
 * The static checks at the end hold every size and offset, for 4-byte and for 8-byte pointers.
 *
 * Inside the module (C++ with KWZ_ABI_ANSISTRING defined, which the build sets for every part of
 * the module) the text fields are the module's AnsiString. AnsiString is one pointer wide and that
 * pointer is exactly the const char* a host sees, so both views share one layout.
 *
 * Beside the records, a host built on the same platform library as the module may learn every
 * task of a training as it happens: it installs a TaskJournal (platform/ui/TaskJournal.h) on the
 * application object it hands to InitializeScriptForms, which the module asks for it through the
 * application's virtual GetTaskJournal(). Each task is reported once (recorded, skipped or broken
 * off), with the answer's opening, pauses and verdict as events, and every task of a training
 * before the results callback. Nothing in this header or in the exports changes for it: a host
 * that installs none, or knows only this header, gets the records alone.
 */
#ifndef KWZ_MODULE_ABI_H
#define KWZ_MODULE_ABI_H

#include <stddef.h>
#include <stdint.h>

#if defined(__cplusplus)
#define KWZ_ALIGN8 alignas(8)
#define KWZ_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define KWZ_ALIGN8 _Alignas(8)
#define KWZ_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#else
#if defined(_MSC_VER)
#define KWZ_ALIGN8 __declspec(align(8))
#else
#define KWZ_ALIGN8 __attribute__((aligned(8)))
#endif
#define KWZ_CAT_(a, b) a##b
#define KWZ_CAT(a, b) KWZ_CAT_(a, b)
#define KWZ_STATIC_ASSERT(cond, msg) typedef char KWZ_CAT(kwz_static_assert_, __LINE__)[(cond) ? 1 : -1]
#endif

#if defined(__cplusplus) && defined(KWZ_ABI_ANSISTRING)
#include "platform/text/AnsiString.h"
typedef AnsiString TRN_TEXT;
#else
typedef const char* TRN_TEXT;
#endif

/* The description of the module: three NUL-terminated Windows-1250 texts, each padded with NUL
 * bytes to its full width; 160 bytes. */
typedef struct SCRIPT_INIT {
    char shortName[50]; /* offset   0 */
    char title[80];     /* offset  50 */
    char scriptId[30];  /* offset 130 */
} SCRIPT_INIT;

/* The results of a block of tasks or of a whole training. Date-time values are days since
 * 30 December 1899 (the fraction being the time of day); durations are differences of them.
 *
 *                      4-byte pointers   8-byte pointers
 *   StartTime          0  double         0
 *   CzasPracy          8  double         8
 *   PauseTime         16  double        16
 *   HostValue1        24  int32         24
 *   HostValue2        28  int32         28
 *   LevelStart        32  int32         32
 *   LevelStop         36  int32         36
 *   Correct           40  int32         40
 *   Incorrect         44  int32         44
 *   Total             48  int32         48
 *   TimeExp           52  int32         52
 *   Pauses            56  int32         56
 *   Presentations     60  int32         60
 *   Corrections       64  int32         64
 *   Score             68  float         68
 *   MinTime           72  float         72
 *   MaxTime           76  float         76
 *   MeanTime          80  float         80
 *   (padding)          -                84 (4 bytes)
 *   Script            84  text          88 (8 bytes)
 *   Props             88  text          96 (8 bytes)
 *   (padding)         92 (4 bytes)       -
 *   Percent           96  double       104
 *   UsrBreak         104  byte         112
 *   (padding)        105 (7 bytes)     113 (7 bytes)
 *   size             112               120
 */
typedef struct TRN_RESULTS {
    KWZ_ALIGN8 double StartTime;  /* when the record was last initialised; a training's start */
    KWZ_ALIGN8 double CzasPracy;  /* training: its wall-clock length; block: sum of answer times */
    KWZ_ALIGN8 double PauseTime;  /* training: total pause time; block: sum of the tasks' pauses */
    int32_t HostValue1;           /* the host's two values given when the training started, */
    int32_t HostValue2;           /* handed back unchanged */
    int32_t LevelStart;           /* level (from 1) at the start; 100 when nothing was done */
    int32_t LevelStop;            /* level (from 1) of the last task */
    int32_t Correct;              /* tasks judged correct */
    int32_t Incorrect;            /* tasks not judged correct, time-outs included */
    int32_t Total;                /* tasks */
    int32_t TimeExp;              /* tasks whose answer time ran out */
    int32_t Pauses;               /* pauses taken during tasks */
    int32_t Presentations;        /* auditory presentations played during tasks */
    int32_t Corrections;          /* corrections made during tasks */
    float Score;                  /* performance, -100 to 100 */
    float MinTime;                /* shortest answer time, whole seconds */
    float MaxTime;                /* longest answer time, whole seconds */
    float MeanTime;               /* mean answer time, seconds */
    TRN_TEXT Script;              /* always the empty text */
    TRN_TEXT Props;               /* the settings of the training, name=value pairs */
    KWZ_ALIGN8 double Percent;    /* 99.0 when enough tasks were correct, else 0.0 */
    uint8_t UsrBreak;             /* 1 when the user broke the training off, else 0 */
} TRN_RESULTS;

/* The entry points of the module, as a host binds them by name (dlsym, GetProcAddress), all
 * with C linkage. The host's application and screen objects go in, and the module's forms and
 * page panel come out, as opaque pointers. Besides these the module exports two data symbols,
 * "_NomigaPanelForm" and "_NomigaFormMain": the settings form and the training form (each a
 * pointer, null before InitializeScriptForms and after FinalizeScriptForms).
 *
 * Calling order: InitializeScriptForms once (0, or -1 when the content could not be loaded; the
 * forms exist in both cases); GetScriptInfo at any time; SetCallbackFunction; GetPanelAddress
 * and GetPropFormAddress to embed the settings page; ShowExerForm once per training (it returns
 * when the training has ended, after the callback); FinalizeScriptForms once; then unload. */
typedef void (*KWZ_RESULTS_CALLBACK)(TRN_RESULTS* results);
typedef int (*KWZ_INITIALIZE_SCRIPT_FORMS)(void* application, void* screen);
typedef int (*KWZ_SHOW_EXER_FORM)(long first, long second);
typedef void* (*KWZ_GET_EXER_FORM_ADDRESS)(void);
typedef void* (*KWZ_GET_PROP_FORM_ADDRESS)(void);
typedef void* (*KWZ_GET_PANEL_ADDRESS)(void);
typedef void (*KWZ_FINALIZE_SCRIPT_FORMS)(void);
typedef SCRIPT_INIT* (*KWZ_GET_SCRIPT_INFO)(SCRIPT_INIT* info);
typedef int (*KWZ_SET_CALLBACK_FUNCTION)(KWZ_RESULTS_CALLBACK callback);

#define KWZ_ABI_PTR(four, eight) (sizeof(void*) == 4 ? (four) : (eight))

KWZ_STATIC_ASSERT(sizeof(void*) == 4 || sizeof(void*) == 8, "pointers are 4 or 8 bytes");
KWZ_STATIC_ASSERT(sizeof(TRN_TEXT) == sizeof(void*), "a text field is one pointer wide");
KWZ_STATIC_ASSERT(sizeof(SCRIPT_INIT) == 160, "SCRIPT_INIT is 160 bytes");
KWZ_STATIC_ASSERT(offsetof(SCRIPT_INIT, shortName) == 0, "SCRIPT_INIT.shortName");
KWZ_STATIC_ASSERT(offsetof(SCRIPT_INIT, title) == 50, "SCRIPT_INIT.title");
KWZ_STATIC_ASSERT(offsetof(SCRIPT_INIT, scriptId) == 130, "SCRIPT_INIT.scriptId");

KWZ_STATIC_ASSERT(sizeof(TRN_RESULTS) == KWZ_ABI_PTR(112, 120), "TRN_RESULTS size");
/* The record is 8-byte aligned wherever it is placed. */
typedef struct KWZ_TRN_RESULTS_ALIGNMENT {
    char before;
    TRN_RESULTS record;
} KWZ_TRN_RESULTS_ALIGNMENT;
KWZ_STATIC_ASSERT(offsetof(KWZ_TRN_RESULTS_ALIGNMENT, record) == 8, "TRN_RESULTS is 8-byte aligned");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, StartTime) == 0, "TRN_RESULTS.StartTime");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, CzasPracy) == 8, "TRN_RESULTS.CzasPracy");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, PauseTime) == 16, "TRN_RESULTS.PauseTime");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, HostValue1) == 24, "TRN_RESULTS.HostValue1");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, HostValue2) == 28, "TRN_RESULTS.HostValue2");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, LevelStart) == 32, "TRN_RESULTS.LevelStart");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, LevelStop) == 36, "TRN_RESULTS.LevelStop");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, Correct) == 40, "TRN_RESULTS.Correct");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, Incorrect) == 44, "TRN_RESULTS.Incorrect");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, Total) == 48, "TRN_RESULTS.Total");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, TimeExp) == 52, "TRN_RESULTS.TimeExp");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, Pauses) == 56, "TRN_RESULTS.Pauses");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, Presentations) == 60, "TRN_RESULTS.Presentations");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, Corrections) == 64, "TRN_RESULTS.Corrections");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, Score) == 68, "TRN_RESULTS.Score");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, MinTime) == 72, "TRN_RESULTS.MinTime");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, MaxTime) == 76, "TRN_RESULTS.MaxTime");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, MeanTime) == 80, "TRN_RESULTS.MeanTime");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, Script) == KWZ_ABI_PTR(84, 88), "TRN_RESULTS.Script");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, Props) == KWZ_ABI_PTR(88, 96), "TRN_RESULTS.Props");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, Percent) == KWZ_ABI_PTR(96, 104), "TRN_RESULTS.Percent");
KWZ_STATIC_ASSERT(offsetof(TRN_RESULTS, UsrBreak) == KWZ_ABI_PTR(104, 112), "TRN_RESULTS.UsrBreak");
KWZ_STATIC_ASSERT(sizeof(((TRN_RESULTS*)0)->UsrBreak) == 1, "TRN_RESULTS.UsrBreak is one byte");

#endif /* KWZ_MODULE_ABI_H */
