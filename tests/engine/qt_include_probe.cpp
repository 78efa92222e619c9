// Built only by the test that proves the engine cannot reach Qt's headers. It compiles with the
// engine's own include path and options, and it compiles only while Qt stays out of reach; the
// test asks no compiler for its wording of a missing header.
#if !__has_include(<vector>)
#error "__has_include does not work here, so this probe would prove nothing"
#endif
#if __has_include(<QObject>) || __has_include(<QtCore/QObject>) || __has_include(<QtCore/qglobal.h>)
#error "the engine's include path reaches Qt"
#endif
