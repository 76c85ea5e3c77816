// Runtime settings of the sanitizer build (ZAB_SANITIZE), linked into every test executable so
// that CTest, test discovery and a developer's direct run all apply the same rules: any finding
// of AddressSanitizer, UndefinedBehaviorSanitizer or LeakSanitizer ends the process with exit
// code 1 and a stack trace, which fails the test. ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS
// still override single settings for a debugging session.
//
// Leaks are checked without suppressions: Qt, SQLite and fontconfig free what they allocate or
// keep it reachable until the exit, so the suite runs without a report. A new report is a leak
// to mend; only one that lies wholly inside a platform library would earn a suppression here.

extern "C" {

const char* __asan_default_options() {
    return "detect_leaks=1:check_initialization_order=1:strict_init_order=1:"
           "detect_stack_use_after_return=1";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

} // extern "C"
