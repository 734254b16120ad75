// Leaks of Qt's own that this program meets through the PDF view of the
// document previews: the scroller gesture recogniser Qt registers for the
// process, and the page renderer's worker thread Qt 6.4 does not free with
// the view. Named by their Qt functions only, so that a leak of ours still
// shows. (Built in: the suites' suppression file does not reach the tests
// that CTest runs.)

extern "C" const char* __lsan_default_suppressions() {
    return "leak:QScroller::grabGesture\n"
           "leak:QPdfPageRenderer::setRenderMode\n";
}
