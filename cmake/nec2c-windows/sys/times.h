/* What nec2c needs from POSIX beyond MinGW-w64's runtime (which has getopt),
   for its Windows build in scripts/cross-test.sh. nec2c.h includes this
   header after <signal.h> and <unistd.h>. The times only feed nec2c's
   timing lines, so the process clock stands in for user + system time. */
#ifndef VANTOR_NEC2C_WINDOWS_TIMES_H
#define VANTOR_NEC2C_WINDOWS_TIMES_H

#include <signal.h>
#include <time.h>

struct tms {
    clock_t tms_utime, tms_stime, tms_cutime, tms_cstime;
};

static inline clock_t times(struct tms* buffer) {
    buffer->tms_utime = clock();
    buffer->tms_stime = buffer->tms_cutime = buffer->tms_cstime = 0;
    return buffer->tms_utime;
}

#define _SC_CLK_TCK 2
#define sysconf(name) ((long)CLOCKS_PER_SEC)

/* One handler, no mask, no flags: all nec2c asks of sigaction. */
struct sigaction {
    void (*sa_handler)(int);
    int sa_mask, sa_flags;
};
#define sigemptyset(set) (*(set) = 0)
#define sigaction(number, action, old) signal((number), (action)->sa_handler)

#ifndef PACKAGE_STRING /* configure's, which this build does not run */
#define PACKAGE_STRING "nec2c"
#endif

#endif
