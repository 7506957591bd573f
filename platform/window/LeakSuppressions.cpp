// Mesa's EGL and GLX drivers keep one-time allocations of their own initialisation until the
// process ends; LeakSanitizer would report them on every run that opens a window. Only those
// driver libraries are exempted. Without a sanitizer nothing calls this.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa\nleak:libGLX_mesa\nleak:swrast_dri\nleak:libgallium\nleak:libLLVM\n";
}
// The slow unwinder (fast_unwind_on_malloc=0) is not used: when the driver's JIT has just
// registered new code, libgcc's unwinder allocates under its own lock, and the sanitizer's
// malloc hook unwinding again from there deadlocks the test run.
