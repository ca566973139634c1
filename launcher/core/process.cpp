#include "launcher/core/process.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "disc/bv_disc.h"
#include "launcher/core/install_dir.h"
#include "launcher/core/options.h"
#include "platform/sdlx/sdlx.h"
#include "platform/text/bv_text.h"
#include "update/bv_process.h"

namespace {

constexpr int64_t kRawSector = 2352;

bool read_small(const std::string &path, std::string *out) {
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[256];
    size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    out->assign(buf, n);
    return true;
}

// Whether process pid is this install's game: 1 yes, 0 no.
int process_is_game(const char *pid, const struct stat *game, bool have_game, const std::string &game_path) {
    std::string base = std::string("/proc/") + pid;
    std::string comm;
    if (!read_small(base + "/comm", &comm)) return 0;
    while (!comm.empty() && (comm.back() == '\n' || comm.back() == '\r')) comm.pop_back();
    if (comm != BV_GAME_EXE) return 0;
    char link[4096];
    ssize_t n = readlink((base + "/exe").c_str(), link, sizeof link - 1);
    if (n < 0) {
        // A game of that name whose program cannot be checked (another user's) counts; one that has
        // just ended does not.
        return (errno == EACCES || errno == EPERM) ? 1 : 0;
    }
    link[n] = 0;
    struct stat st;
    if (have_game && stat((base + "/exe").c_str(), &st) == 0 && st.st_dev == game->st_dev &&
        st.st_ino == game->st_ino)
        return 1;
    // A game started from this folder whose file has since been replaced or deleted still runs from
    // here: its link then names the old path followed by " (deleted)".
    std::string p(link);
    const char *del = " (deleted)";
    if (p.size() > std::strlen(del) && p.compare(p.size() - std::strlen(del), std::string::npos, del) == 0)
        p.resize(p.size() - std::strlen(del));
    return p == game_path ? 1 : 0;
}

}  // namespace

bool IsGameRunning(const std::string &install_dir) {
    std::string game_path = PathJoin(install_dir, BV_GAME_EXE);
    char real[4096];
    if (realpath(game_path.c_str(), real)) game_path = real;
    struct stat game;
    bool have_game = stat(game_path.c_str(), &game) == 0;
    DIR *d = opendir("/proc");
    if (!d) return false;
    bool running = false;
    while (struct dirent *e = readdir(d)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
        if (process_is_game(e->d_name, &game, have_game, game_path)) {
            running = true;
            break;
        }
    }
    closedir(d);
    return running;
}

uint32_t HelperPauseMs(void) {
#ifdef BV_TEST_BUILD
    if (const char *s = std::getenv("BV_TEST_PAUSA_MS")) return static_cast<uint32_t>(std::atoi(s));
#endif
    return 500;
}

bool WaitForGame(const std::string &install_dir, const char *box_text) {
    int pauses = 0, limit = 120;
    while (IsGameRunning(install_dir)) {
        usleep(HelperPauseMs() * 1000u);
        if (++pauses < limit) continue;
        const sdlx_messagebox_button buttons[] = {
            {SDLX_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, L("Reintentar", "Retry")},
            {SDLX_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, L("Cancelar", "Cancel")},
        };
        sdlx_messagebox_data box = {};
        box.flags = SDLX_MESSAGEBOX_WARNING;
        box.title = BV_BOX_TITLE;
        box.message = box_text;
        box.numbuttons = 2;
        box.buttons = buttons;
        int answer = 0;
        if (!sdlx_ShowMessageBox(&box, &answer) || answer != 1) return false;
        pauses = 0;
        limit = 119;
    }
    return true;
}

bool LaunchDetached(const std::string &program, const std::vector<std::string> &args,
                    const std::string &cwd) {
    std::vector<const char *> a;
    for (const std::string &s : args) a.push_back(s.c_str());
    a.push_back(nullptr);
    return bv_spawn(program.c_str(), a.data(), cwd.empty() ? nullptr : cwd.c_str()) == 1;
}

bool LaunchGame(const std::string &install_dir, std::string *err) {
    std::string game = PathJoin(install_dir, BV_GAME_EXE);
    if (!IsRegularFile(game)) {
        if (err) *err = L("no se encuentra el juego", "the game is missing");
        return false;
    }
    // The game opens its saves and settings relative to its working folder.
    if (!LaunchDetached(game, {}, install_dir)) {
        if (err) *err = L("no se pudo abrir el juego", "could not start the game");
        return false;
    }
    return true;
}

void WaitProcessExit(uint32_t pid, uint32_t timeout_ms) {
    if (pid == 0) return;
    uint64_t start = bv_ticks_ms();
    int fd = static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    if (fd >= 0) {
        struct pollfd p = {fd, POLLIN, 0};
        for (;;) {
            uint64_t spent = bv_ticks_ms() - start;
            if (spent >= timeout_ms) break;
            int r = poll(&p, 1, static_cast<int>(timeout_ms - spent));
            if (r < 0 && errno == EINTR) continue;
            break;
        }
        close(fd);
        return;
    }
    if (errno == ESRCH) return;
    // Without process descriptors: ask every 100 ms whether it is still there.
    while (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) {
        uint64_t spent = bv_ticks_ms() - start;
        if (spent >= timeout_ms) return;
        uint64_t step = timeout_ms - spent < 100 ? timeout_ms - spent : 100;
        usleep(static_cast<useconds_t>(step * 1000));
    }
}

std::string FolderUrl(const std::string &folder) {
    static const char *hex = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : folder) {
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '.' || c == '_' || c == '~' || c == '/';
        if (keep) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

namespace {

std::mutex g_folder_mutex;
std::string g_folder_problem;

// What xdg-open said on its standard error: its last line (trailing line breaks left out).
std::string last_line(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    size_t nl = text.rfind('\n');
    return nl == std::string::npos ? text : text.substr(nl + 1);
}

// Runs xdg-open on the folder's address and waits for it: a file manager that xdg-open keeps in the
// foreground counts as opened once 10 s have passed without an answer. The problem, when there is one,
// is left for OpenFolderProblem.
void open_folder_job(std::string folder) {
    std::string url = FolderUrl(folder);
    // Its standard error goes to a file in memory, not a pipe: the file manager it starts inherits it
    // and must not meet a closed pipe once this wait is over.
    int err_fd = memfd_create("xdg-open", MFD_CLOEXEC);
    if (err_fd < 0) return;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&fa, err_fd, 2);
    char *argv[] = {const_cast<char *>("xdg-open"), const_cast<char *>(url.c_str()), nullptr};
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, "xdg-open", &fa, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&fa);
    int status = 0;
    bool ended = false;
    if (rc == 0) {
        uint64_t start = bv_ticks_ms();
        while (!(ended = waitpid(pid, &status, WNOHANG) == pid) && bv_ticks_ms() - start < 10000)
            usleep(20000);
    }
    std::string said;
    char buf[4096];
    ssize_t n = pread(err_fd, buf, sizeof buf, 0);
    if (n > 0) said.assign(buf, (size_t)n);
    close(err_fd);
    std::string why;
    std::string line = bv_text_shown(last_line(said));
    if (rc != 0)
        why = L("xdg-open (de xdg-utils) no está instalado", "xdg-open (of xdg-utils) is not installed");
    else if (ended && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return;
    else if (!ended) {
        // Still open after 10 s: the file manager it started is showing the folder. Reaped when it ends.
        std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
        return;
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
        why =
            L("ningún programa de este escritorio abre carpetas", "no program of this desktop opens folders");
    else if (WIFEXITED(status))
        why = std::string(L("xdg-open terminó con el código ", "xdg-open ended with code ")) +
              std::to_string(WEXITSTATUS(status));
    else
        why = L("xdg-open terminó por una señal", "xdg-open ended by a signal");
    if (!line.empty()) why += " (" + line + ")";
    std::string shown = bv_text_shown(folder);
    std::string msg = std::string(L("No se pudo abrir la carpeta ", "Could not open the folder ")) + shown +
                      ": " + why +
                      L(". Ábrela con tu gestor de archivos.", ". Open it in your file manager.");
    std::fprintf(stderr, "[launcher] %s\n", msg.c_str());
    std::lock_guard<std::mutex> lock(g_folder_mutex);
    g_folder_problem = msg;
}

}  // namespace

void OpenFolder(const std::string &folder) {
    {
        std::lock_guard<std::mutex> lock(g_folder_mutex);
        g_folder_problem.clear();
    }
    std::thread(open_folder_job, folder).detach();
}

std::string OpenFolderProblem(void) {
    std::lock_guard<std::mutex> lock(g_folder_mutex);
    std::string p;
    p.swap(g_folder_problem);
    return p;
}

int ImportProgress(void *task, int32_t done, int32_t total) {
    BvTask *t = static_cast<BvTask *>(task);
    bv_task_set(t, static_cast<int64_t>(done) * kRawSector, static_cast<int64_t>(total) * kRawSector);
    return bv_task_cancelled(t);
}

int32_t ImportDisc(const std::string &image, const std::string &install_dir, BvTask *task,
                   int32_t *audio_tracks) {
    bv_task_phase(task, L("Comprobando y copiando el disco", "Checking and copying the disc"));
    std::string dest = PathJoin(install_dir, "datos");
    // Against the active disc facts: the supported disc's unless a test put its own in place.
    return bv_disc_import_ex(image.c_str(), dest.c_str(), ImportProgress, task, audio_tracks,
                             bv_disc_facts_active());
}

int32_t DiscAudioTracks(const std::string &image) {
    return bv_disc_image_audio_tracks(image.c_str());
}

int32_t DiscPrecheck(const std::string &image, int32_t *audio_tracks) {
    // Against the active disc facts, as the import.
    return bv_disc_image_precheck(image.c_str(), bv_disc_facts_active(), audio_tracks);
}
