// Mesa's EGL and GLX drivers keep one-time allocations of their own initialisation until the
// process ends; LeakSanitizer would report them on every run that opens a window. Only those
// driver libraries are exempted. Without a sanitizer nothing calls this.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa\nleak:libGLX_mesa\nleak:swrast_dri\nleak:libgallium\n";
}

// The driver's frames sit below code it compiled at run time, which the fast unwinder cannot
// walk; the slow one reaches them so the suppressions above can match.
extern "C" __attribute__((used)) const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
