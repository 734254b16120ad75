/* Moves the wall clock of a process (and of the programs it starts) by
 * VANTOR_DAYS_OFFSET seconds, for scripts/test-days.sh. Loaded with
 * LD_PRELOAD.
 *
 * Only the wall clock moves: what reads it (clock_gettime on the realtime
 * clocks, gettimeofday, time, timespec_get, file times) sees the day moved,
 * and every wait on an absolute wall-clock time is moved back before it
 * reaches the kernel. The monotonic clock is left alone, so a wait on it (a
 * timed condition wait, a read-write lock's timed lock, a poll) lasts what it
 * asks. Debian's libfaketime moves the monotonic clock too, and does not move
 * back pthread_cond_clockwait's deadline: Qt's timed read-write lock then
 * slept for the whole offset. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <semaphore.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

static long long offset_seconds(void) {
    static long long cached;
    static int read_already;
    if (!__atomic_load_n(&read_already, __ATOMIC_ACQUIRE)) {
        const char* text = getenv("VANTOR_DAYS_OFFSET");
        long long value = text ? strtoll(text, NULL, 10) : 0;
        __atomic_store_n(&cached, value, __ATOMIC_RELAXED);
        __atomic_store_n(&read_already, 1, __ATOMIC_RELEASE);
    }
    return __atomic_load_n(&cached, __ATOMIC_RELAXED);
}

static void* next_symbol(const char* name, const char* version) {
    void* f = version ? dlvsym(RTLD_NEXT, name, version) : NULL;
    if (!f) f = dlsym(RTLD_NEXT, name);
    if (!f) {
        fprintf(stderr, "DaysClock: %s not found\n", name);
        abort();
    }
    return f;
}

/* The C library's own function of this one's name, looked up once. */
#define NEXT(name, version)                                                          \
    static __typeof__(&name) next_##name;                                            \
    __typeof__(&name) real = __atomic_load_n(&next_##name, __ATOMIC_ACQUIRE);        \
    if (!real) {                                                                     \
        real = (__typeof__(&name))next_symbol(#name, version);                       \
        __atomic_store_n(&next_##name, real, __ATOMIC_RELEASE);                      \
    }

static int is_wall_clock(clockid_t clock) {
    return clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE || clock == CLOCK_TAI ||
           clock == CLOCK_REALTIME_ALARM;
}

static void shift(struct timespec* t, long long by) {
    if (t) t->tv_sec += by;
}

/* A deadline on the moved wall clock, as the kernel's wall clock reads it. */
static struct timespec back(const struct timespec* t) {
    struct timespec r = *t;
    r.tv_sec -= offset_seconds();
    return r;
}

int clock_gettime(clockid_t clock, struct timespec* t) {
    NEXT(clock_gettime, NULL);
    const int r = real(clock, t);
    if (r == 0 && is_wall_clock(clock)) shift(t, offset_seconds());
    return r;
}

int gettimeofday(struct timeval* restrict tv, void* restrict tz) {
    NEXT(gettimeofday, NULL);
    const int r = real(tv, tz);
    if (r == 0) tv->tv_sec += offset_seconds();
    return r;
}

time_t time(time_t* out) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    if (out) *out = now.tv_sec;
    return now.tv_sec;
}

int timespec_get(struct timespec* t, int base) {
    if (base != TIME_UTC) return 0;
    return clock_gettime(CLOCK_REALTIME, t) == 0 ? base : 0;
}

/* File times move with the clock that stamped them, so that "changed a
 * moment ago" stays true of a file just written. */
static void shift_stat(struct stat* s) {
    if (!s) return;
    const long long by = offset_seconds();
    s->st_atim.tv_sec += by;
    s->st_mtim.tv_sec += by;
    s->st_ctim.tv_sec += by;
}

int stat(const char* restrict path, struct stat* restrict s) {
    NEXT(stat, NULL);
    const int r = real(path, s);
    if (r == 0) shift_stat(s);
    return r;
}

int lstat(const char* restrict path, struct stat* restrict s) {
    NEXT(lstat, NULL);
    const int r = real(path, s);
    if (r == 0) shift_stat(s);
    return r;
}

int fstat(int fd, struct stat* s) {
    NEXT(fstat, NULL);
    const int r = real(fd, s);
    if (r == 0) shift_stat(s);
    return r;
}

int fstatat(int dirfd, const char* restrict path, struct stat* restrict s, int flags) {
    NEXT(fstatat, NULL);
    const int r = real(dirfd, path, s, flags);
    if (r == 0) shift_stat(s);
    return r;
}

int statx(int dirfd, const char* restrict path, int flags, unsigned int mask, struct statx* restrict s) {
    NEXT(statx, NULL);
    const int r = real(dirfd, path, flags, mask, s);
    if (r == 0) {
        const long long by = offset_seconds();
        s->stx_atime.tv_sec += by;
        s->stx_btime.tv_sec += by;
        s->stx_ctime.tv_sec += by;
        s->stx_mtime.tv_sec += by;
    }
    return r;
}

static const struct timespec* times_back(const struct timespec in[2], struct timespec out[2]) {
    if (!in) return NULL;
    for (int i = 0; i < 2; ++i) {
        out[i] = in[i];
        if (in[i].tv_nsec != UTIME_NOW && in[i].tv_nsec != UTIME_OMIT) out[i].tv_sec -= offset_seconds();
    }
    return out;
}

int utimensat(int dirfd, const char* path, const struct timespec times[2], int flags) {
    NEXT(utimensat, NULL);
    struct timespec moved[2];
    return real(dirfd, path, times_back(times, moved), flags);
}

int futimens(int fd, const struct timespec times[2]) {
    NEXT(futimens, NULL);
    struct timespec moved[2];
    return real(fd, times_back(times, moved));
}

/* Waits until a moment of the wall clock. */

int clock_nanosleep(clockid_t clock, int flags, const struct timespec* request, struct timespec* remain) {
    NEXT(clock_nanosleep, NULL);
    if ((flags & TIMER_ABSTIME) && is_wall_clock(clock) && request) {
        const struct timespec moved = back(request);
        return real(clock, flags, &moved, remain);
    }
    return real(clock, flags, request, remain);
}

int pthread_cond_clockwait(pthread_cond_t* cond, pthread_mutex_t* mutex, clockid_t clock,
                           const struct timespec* deadline) {
    NEXT(pthread_cond_clockwait, "GLIBC_2.34");
    if (is_wall_clock(clock)) {
        const struct timespec moved = back(deadline);
        return real(cond, mutex, clock, &moved);
    }
    return real(cond, mutex, clock, deadline);
}

/* glibc keeps a condition's clock in bit 1 of __wrefs (set by
 * pthread_condattr_setclock through pthread_cond_init); the self-check at
 * load refuses to run where that does not hold. */
static int cond_uses_monotonic(const pthread_cond_t* cond) {
    return (__atomic_load_n(&cond->__data.__wrefs, __ATOMIC_RELAXED) & 2u) != 0;
}

int pthread_cond_timedwait(pthread_cond_t* restrict cond, pthread_mutex_t* restrict mutex,
                           const struct timespec* restrict deadline) {
    NEXT(pthread_cond_timedwait, "GLIBC_2.3.2");
    if (!cond_uses_monotonic(cond)) {
        const struct timespec moved = back(deadline);
        return real(cond, mutex, &moved);
    }
    return real(cond, mutex, deadline);
}

int sem_timedwait(sem_t* restrict sem, const struct timespec* restrict deadline) {
    NEXT(sem_timedwait, "GLIBC_2.2.5");
    const struct timespec moved = back(deadline);
    return real(sem, &moved);
}

int sem_clockwait(sem_t* restrict sem, clockid_t clock, const struct timespec* restrict deadline) {
    NEXT(sem_clockwait, "GLIBC_2.34");
    if (is_wall_clock(clock)) {
        const struct timespec moved = back(deadline);
        return real(sem, clock, &moved);
    }
    return real(sem, clock, deadline);
}

int pthread_mutex_timedlock(pthread_mutex_t* restrict mutex, const struct timespec* restrict deadline) {
    NEXT(pthread_mutex_timedlock, "GLIBC_2.2.5");
    const struct timespec moved = back(deadline);
    return real(mutex, &moved);
}

__attribute__((constructor)) static void check_condition_clock(void) {
    pthread_condattr_t attr;
    pthread_cond_t wall, steady;
    pthread_condattr_init(&attr);
    pthread_cond_init(&wall, &attr);
    pthread_condattr_setclock(&attr, CLOCK_MONOTONIC);
    pthread_cond_init(&steady, &attr);
    pthread_condattr_destroy(&attr);
    const int sound = !cond_uses_monotonic(&wall) && cond_uses_monotonic(&steady);
    pthread_cond_destroy(&wall);
    pthread_cond_destroy(&steady);
    if (!sound) {
        fprintf(stderr, "DaysClock: this C library keeps a condition's clock elsewhere; not moving the day\n");
        abort();
    }
}
