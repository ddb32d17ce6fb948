#pragma once
// Hand-overs ThreadSanitizer cannot see: Qt is not instrumented, so an object one thread posts
// through a Qt event queue and another thread takes out looks unguarded. The poster marks the
// hand-over, the taker marks the take-over; outside a ThreadSanitizer build both do nothing.

#if defined(__SANITIZE_THREAD__)
#define KR_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KR_THREAD_SANITIZER 1
#endif
#endif

#ifdef KR_THREAD_SANITIZER
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
extern "C" void __tsan_ignore_thread_begin();
extern "C" void __tsan_ignore_thread_end();
#endif

inline void markHandOver([[maybe_unused]] void* object)
{
#ifdef KR_THREAD_SANITIZER
    __tsan_release(object);
#endif
}

inline void markTakeOver([[maybe_unused]] void* object)
{
#ifdef KR_THREAD_SANITIZER
    __tsan_acquire(object);
#endif
}

// For the length of a scope, the calling thread's memory accesses are not checked: for memory
// that other threads wrote and handed over in a way ThreadSanitizer cannot see, where the
// hand-over has no address to mark (Qt's raster engine fills the long runs of a large shape on
// its pooled threads and the drawing thread waits for them on Qt's own semaphore). Reading a
// whole picture so would be reported as a race each time, and reporting one costs seconds. Keep
// the scope to those reads: whatever else it holds goes unchecked too.
class TUncheckedAccesses
{
public:
    TUncheckedAccesses()
    {
#ifdef KR_THREAD_SANITIZER
        __tsan_ignore_thread_begin();
#endif
    }
    ~TUncheckedAccesses()
    {
#ifdef KR_THREAD_SANITIZER
        __tsan_ignore_thread_end();
#endif
    }
    TUncheckedAccesses(const TUncheckedAccesses&) = delete;
    TUncheckedAccesses& operator=(const TUncheckedAccesses&) = delete;
};
