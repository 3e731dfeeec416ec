// Loaded into a serial terminal that is measured beside the workbench (bench/stream_load.sh).
// A pseudo-terminal has no modem lines, and a terminal whose serial code asks for them takes the
// refusal for a broken port. This answers those requests as a port with every line up would, and
// passes every other request through untouched.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdarg.h>
#include <sys/ioctl.h>
#include <termios.h>

int ioctl(int fd, unsigned long request, ...) {
    va_list args;
    va_start(args, request);
    void* argument = va_arg(args, void*);
    va_end(args);
    static int (*real)(int, unsigned long, ...);
    if (!real)
        real = (int (*)(int, unsigned long, ...))dlsym(RTLD_NEXT, "ioctl");
    const int result = real(fd, request, argument);
    if (result >= 0)
        return result;
    switch (request) {
    case TIOCMGET:
        if (argument)
            *(int*)argument = TIOCM_DTR | TIOCM_RTS | TIOCM_CTS | TIOCM_DSR | TIOCM_CD;
        errno = 0;
        return 0;
    case TIOCMSET:
    case TIOCMBIS:
    case TIOCMBIC:
        errno = 0;
        return 0;
    default:
        return result;
    }
}
