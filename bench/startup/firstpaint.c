/* firstpaint: starts a GUI program on $DISPLAY and reports, event-driven (no polling):
 *   map   = seconds from just before fork() to the first MapNotify of a top-level
 *           (child of root, not override-redirect) window,
 *   paint = seconds to the first Damage (pixels drawn) on that window,
 *   rss/pss of the process (and the sum over its session) SETTLE seconds after the map.
 * usage: firstpaint [-s SETTLE] [-t TIMEOUT] -- CMD [ARG...]
 * Kills the program's session (process group) afterwards. One program per display at a time.
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

static int ignore_errors(Display* d, XErrorEvent* e) { (void)d; (void)e; return 0; }

static long status_field(int pid, const char* key) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", pid);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    long v = -1;
    size_t n = strlen(key);
    while (fgets(line, sizeof line, f))
        if (!strncmp(line, key, n)) { v = atol(line + n); break; }
    fclose(f);
    return v;
}

static long pss_kib(int pid) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/smaps_rollup", pid);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    long v = -1;
    while (fgets(line, sizeof line, f))
        if (!strncmp(line, "Pss:", 4)) { v = atol(line + 4); break; }
    fclose(f);
    return v;
}

/* sum VmRSS over all processes whose session id is sid */
static long session_rss(int sid, int* nproc) {
    DIR* d = opendir("/proc");
    struct dirent* e;
    long sum = 0;
    *nproc = 0;
    while ((e = readdir(d))) {
        int pid = atoi(e->d_name);
        if (pid <= 0) continue;
        if (getsid(pid) != sid) continue;
        long r = status_field(pid, "VmRSS:");
        if (r > 0) { sum += r; (*nproc)++; }
    }
    closedir(d);
    return sum;
}

/* on-CPU seconds of all threads of pid so far (schedstat, ns resolution) */
static double cpu_of(int pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", pid);
    DIR* d = opendir(path);
    if (!d) return -1;
    struct dirent* e;
    double sum = 0;
    while ((e = readdir(d))) {
        if (e->d_name[0] == '.') continue;
        char p2[320];
        snprintf(p2, sizeof p2, "/proc/%d/task/%s/schedstat", pid, e->d_name);
        FILE* f = fopen(p2, "r");
        if (!f) continue;
        unsigned long long ns = 0;
        if (fscanf(f, "%llu", &ns) == 1) sum += ns * 1e-9;
        fclose(f);
    }
    closedir(d);
    return sum;
}

int main(int argc, char** argv) {
    double settle = 1.0, timeout = 30.0;
    int i = 1;
    for (; i < argc && strcmp(argv[i], "--"); i++) {
        if (!strcmp(argv[i], "-s")) settle = atof(argv[++i]);
        else if (!strcmp(argv[i], "-t")) timeout = atof(argv[++i]);
    }
    if (i >= argc - 1) { fprintf(stderr, "usage: firstpaint [-s SETTLE] [-t TIMEOUT] -- CMD...\n"); return 2; }
    char** cmd = argv + i + 1;

    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) { fprintf(stderr, "no display\n"); return 2; }
    XSetErrorHandler(ignore_errors);
    int dmg_ev, dmg_err;
    int have_damage = XDamageQueryExtension(dpy, &dmg_ev, &dmg_err);
    Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    double t0 = now();
    pid_t pid = fork();
    if (pid == 0) {
        setsid();
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
        execvp(cmd[0], cmd);
        _exit(127);
    }

    double tmap = -1, tpaint = -1, cmap = -1, cpaint = -1;
    Window mapped = 0;
    int fd = ConnectionNumber(dpy);
    while (now() - t0 < timeout && (tmap < 0 || (have_damage && tpaint < 0))) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            double t = now();
            if (ev.type == CreateNotify && ev.xcreatewindow.parent == root &&
                !ev.xcreatewindow.override_redirect && have_damage) {
                XDamageCreate(dpy, ev.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (ev.type == MapNotify && ev.xmap.event == root && !ev.xmap.override_redirect) {
                if (tmap < 0) { tmap = t - t0; mapped = ev.xmap.window; cmap = cpu_of(pid); }
            } else if (have_damage && ev.type == dmg_ev + XDamageNotify) {
                XDamageNotifyEvent* de = (XDamageNotifyEvent*)&ev;
                if (mapped && de->drawable == mapped && tpaint < 0) { tpaint = t - t0; cpaint = cpu_of(pid); }
            }
        }
        if (tmap >= 0 && (!have_damage || tpaint >= 0)) break;
        struct pollfd p = {fd, POLLIN, 0};
        poll(&p, 1, 50);
        int st;
        if (waitpid(pid, &st, WNOHANG) == pid) { fprintf(stderr, "program exited\n"); pid = -1; break; }
    }
    double start_settle = tmap >= 0 ? t0 + tmap : now();
    double left = settle - (now() - start_settle);
    if (left > 0) usleep((useconds_t)(left * 1e6));
    double cend = pid > 0 ? cpu_of(pid) : -1;
    long rss = -1, pss = -1, srss = -1;
    int np = 0;
    if (pid > 0) {
        rss = status_field(pid, "VmRSS:");
        pss = pss_kib(pid);
        srss = session_rss(pid, &np);
        kill(-pid, SIGKILL);
        waitpid(pid, NULL, 0);
    }
    printf("cpu_map %.4f cpu_paint %.4f cpu_1s %.4f ", cmap, cpaint, cend);
    printf("map %.4f paint %.4f rss_kib %ld pss_kib %ld session_rss_kib %ld session_procs %d\n",
           tmap, tpaint, rss, pss, srss, np);
    XCloseDisplay(dpy);
    return tmap >= 0 ? 0 : 1;
}
