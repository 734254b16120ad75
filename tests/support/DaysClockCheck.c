/* Run with the wall-clock mover preloaded and VANTOR_DAYS_OFFSET set: the
 * wall clock and file times read moved, the monotonic clock does not, and
 * every kind of timed wait lasts what it asks, neither returning at once
 * nor sleeping for the offset. Prints what failed and exits 1. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <semaphore.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

/* Exercises the preloaded clock functions from a program's side and compares them with the
   kernel's own answers. The readings come first, then a file's times, then the waits one kind
   after another, each with a deadline 200 ms ahead that nothing is meant to satisfy earlier.
   Deadlines are built from the interposed clock, as an ordinary program would build them, while
   durations are measured by direct system calls. Failed checks add up in one counter, which
   decides the exit code at the end. */
static int failures;

/* A failed check is printed and counted but does not stop the run, so one run can report several
   failures. */
static void expect(int ok, const char* what) {
    if (!ok) {
        fprintf(stderr, "FAILED: %s\n", what);
        ++failures;
    }
}

/* The system call goes straight to the kernel and so bypasses the preloaded clock_gettime; this is
   the unmoved reference for the readings below. */
static double raw_seconds(clockid_t clock) {
    struct timespec t;
    syscall(SYS_clock_gettime, clock, &t);
    return (double)t.tv_sec + t.tv_nsec / 1e9;
}

static double seconds(clockid_t clock) {
    struct timespec t;
    clock_gettime(clock, &t);
    return (double)t.tv_sec + t.tv_nsec / 1e9;
}

/* Reads the interposed clock, so a wall-clock deadline lies on the moved day. One carry is enough,
   as both parts are below a second: 900,000,000 ns plus 200 ms gives 1,100,000,000, stored as
   100,000,000 with one more second. */
static struct timespec in_ms(clockid_t clock, long ms) {
    struct timespec t;
    clock_gettime(clock, &t);
    t.tv_sec += ms / 1000;
    t.tv_nsec += (ms % 1000) * 1000000L;
    if (t.tv_nsec >= 1000000000L) {
        t.tv_nsec -= 1000000000L;
        ++t.tv_sec;
    }
    return t;
}

/* A wait of 200 ms: at least that long, and nowhere near the offset. */
static void expect_lasted(double since, int result, int timed_out, const char* what) {
    /* The caller must take since from the raw monotonic clock just before the wait, or the
       difference means nothing. */
    const double took = raw_seconds(CLOCK_MONOTONIC) - since;
    char text[160];
    snprintf(text, sizeof text, "%s timed out (result %d)", what, result);
    expect(result == timed_out, text);
    snprintf(text, sizeof text, "%s lasted %.3f s, not about 0.2 s", what, took);
    /* A deadline wrongly moved into the past returns near 0 s and fails the lower bound; the wide
       upper bound leaves room for a busy machine. */
    expect(took >= 0.19 && took < 60, text);
}

static pthread_mutex_t held = PTHREAD_MUTEX_INITIALIZER;
static sem_t holder_done;

/* Keeps the mutex locked from another thread until main posts holder_done. */
static void* hold(void* unused) {
    (void)unused;
    pthread_mutex_lock(&held);
    sem_wait(&holder_done);
    pthread_mutex_unlock(&held);
    return NULL;
}

int main(void) {
    const char* text = getenv("VANTOR_DAYS_OFFSET");
    /* Exit code 2 keeps a missing setting apart from a failed check, which gives 1. */
    if (!text) {
        fprintf(stderr, "VANTOR_DAYS_OFFSET is not set\n");
        return 2;
    }
    const double offset = strtod(text, NULL);

    /* The two clocks are read at slightly different moments, hence the margin: for an offset of
       86400 the difference must lie between 86398 and 86402. */
    expect(seconds(CLOCK_REALTIME) - raw_seconds(CLOCK_REALTIME) > offset - 2 &&
               seconds(CLOCK_REALTIME) - raw_seconds(CLOCK_REALTIME) < offset + 2,
           "the wall clock moved by the offset");
    struct timeval tv;
    gettimeofday(&tv, NULL);
    expect((double)tv.tv_sec - raw_seconds(CLOCK_REALTIME) > offset - 2, "gettimeofday moved");
    /* time drops the fraction of a second, which can cost almost 1 s; the margin of 2 covers it. */
    expect((double)time(NULL) - raw_seconds(CLOCK_REALTIME) > offset - 2, "time moved");
    expect(seconds(CLOCK_MONOTONIC) - raw_seconds(CLOCK_MONOTONIC) < 2 &&
               seconds(CLOCK_MONOTONIC) - raw_seconds(CLOCK_MONOTONIC) > -2,
           "the monotonic clock is left alone");

    char path[] = "/tmp/days-clock-XXXXXX";
    const int fd = mkstemp(path);
    expect(fd >= 0, "a file to stamp");
    if (fd >= 0) {
        struct stat s;
        expect(fstat(fd, &s) == 0 && (double)s.st_mtim.tv_sec > seconds(CLOCK_REALTIME) - 60 &&
                   (double)s.st_mtim.tv_sec < seconds(CLOCK_REALTIME) + 60,
               "a file written now reads as written on the moved day");
        /* Checks the round trip: with an offset of 86400, futimens stores 1699913600 and stat adds
           the offset again, giving 1700000000. */
        struct timespec times[2] = {{1700000000, 0}, {1700000000, 0}};
        expect(futimens(fd, times) == 0 && stat(path, &s) == 0 && s.st_mtim.tv_sec == 1700000000,
               "a file time set reads back as set");
        close(fd);
        unlink(path);
    }

    pthread_mutex_t m = PTHREAD_MUTEX_INITIALIZER;
    /* The static initializer leaves wall on the default realtime clock; steady gets the monotonic
       one through its attribute. pthread_cond_timedwait has no clock argument, so it must tell
       them apart by the condition itself. */
    pthread_cond_t wall = PTHREAD_COND_INITIALIZER, steady;
    pthread_condattr_t attr;
    pthread_condattr_init(&attr);
    pthread_condattr_setclock(&attr, CLOCK_MONOTONIC);
    pthread_cond_init(&steady, &attr);
    pthread_condattr_destroy(&attr);

    struct timespec deadline;
    double since;
    int r;

    /* Each wait returns with the mutex locked again, so this one lock serves all four condition
       waits. */
    pthread_mutex_lock(&m);
    deadline = in_ms(CLOCK_REALTIME, 200);
    since = raw_seconds(CLOCK_MONOTONIC);
    r = pthread_cond_timedwait(&wall, &m, &deadline);
    expect_lasted(since, r, ETIMEDOUT, "pthread_cond_timedwait on the wall clock");

    deadline = in_ms(CLOCK_MONOTONIC, 200);
    since = raw_seconds(CLOCK_MONOTONIC);
    r = pthread_cond_timedwait(&steady, &m, &deadline);
    expect_lasted(since, r, ETIMEDOUT, "pthread_cond_timedwait on the monotonic clock");

    deadline = in_ms(CLOCK_MONOTONIC, 200);
    since = raw_seconds(CLOCK_MONOTONIC);
    /* Here the clock argument counts, not the condition's own clock, so wall can wait on a
       monotonic deadline, which must pass through unmoved. */
    r = pthread_cond_clockwait(&wall, &m, CLOCK_MONOTONIC, &deadline);
    expect_lasted(since, r, ETIMEDOUT, "pthread_cond_clockwait on the monotonic clock");

    deadline = in_ms(CLOCK_REALTIME, 200);
    since = raw_seconds(CLOCK_MONOTONIC);
    r = pthread_cond_clockwait(&wall, &m, CLOCK_REALTIME, &deadline);
    expect_lasted(since, r, ETIMEDOUT, "pthread_cond_clockwait on the wall clock");
    pthread_mutex_unlock(&m);

    sem_t sem;
    sem_init(&sem, 0, 0);
    deadline = in_ms(CLOCK_REALTIME, 200);
    since = raw_seconds(CLOCK_MONOTONIC);
    /* Semaphore calls return -1 and put the reason in errno, unlike the pthread calls, so the
       result is brought to the same form. */
    r = sem_timedwait(&sem, &deadline) == 0 ? 0 : errno;
    expect_lasted(since, r, ETIMEDOUT, "sem_timedwait");
    deadline = in_ms(CLOCK_REALTIME, 200);
    since = raw_seconds(CLOCK_MONOTONIC);
    r = sem_clockwait(&sem, CLOCK_REALTIME, &deadline) == 0 ? 0 : errno;
    expect_lasted(since, r, ETIMEDOUT, "sem_clockwait on the wall clock");

    deadline = in_ms(CLOCK_REALTIME, 200);
    since = raw_seconds(CLOCK_MONOTONIC);
    r = clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &deadline, NULL);
    /* Reaching the moment is success here, so 0 is turned into the expected ETIMEDOUT; an error
       code stays as it is and fails the check. */
    expect_lasted(since, r == 0 ? ETIMEDOUT : r, ETIMEDOUT, "clock_nanosleep to a wall-clock moment");

    /* Must be ready before the thread starts, since hold waits on it. */
    sem_init(&holder_done, 0, 0);
    pthread_t holder;
    pthread_create(&holder, NULL, hold, NULL);
    /* Loops until trylock fails, which shows that the holder has the mutex; otherwise the timed
       lock below could succeed at once. */
    while (pthread_mutex_trylock(&held) == 0) {
        pthread_mutex_unlock(&held);
        usleep(1000);
    }
    deadline = in_ms(CLOCK_REALTIME, 200);
    since = raw_seconds(CLOCK_MONOTONIC);
    r = pthread_mutex_timedlock(&held, &deadline);
    expect_lasted(since, r, ETIMEDOUT, "pthread_mutex_timedlock");
    /* Only now may the holder let go; posted earlier, it would free the mutex during the timed
       wait. */
    sem_post(&holder_done);
    pthread_join(holder, NULL);

    if (failures) return 1;
    printf("the day moved by %s s; every wait kept its length\n", text);
    return 0;
}
