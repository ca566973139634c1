/*
 * Downloads a game package, unpacks and checks it, and starts a separate helper process to apply
 * it. bv_stage_game_update comes first: it fetches the archive, has bv_unpack_package fill the
 * staging folder, and returns the folder holding the game executable as new_root. The caller then
 * gives that path to bv_launch_apply_helper, which runs a copy of the launcher detached from this
 * process. The steps hand over through fixed names under data_dir/update, so the staging folder
 * must stay untouched between the two calls. bv_cleanup_update_leftovers clears those names
 * afterwards.
 */
#include "update/bv_stage.h"
#include "platform/text/bv_text.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/fs/bv_fs.h"
#include "update/bv_download.h"
#include "update/bv_net.h"
#include "update/bv_process.h"
#include "update/bv_tar_scan.h"

#ifndef BV_TAR_PROGRAM
// Has to be a full path: bv_run_wait starts the program without searching PATH.
#define BV_TAR_PROGRAM "/usr/bin/tar"
#endif

namespace {

constexpr const char *kGame = "brimvale";
constexpr const char *kLauncher = "BVLauncher";
// Limit on the caller's extra arguments for the helper; entries after the 14th are not passed on.
constexpr int kMaxExtra = 14;
// The top folder has depth 0, so folders down to depth 64 are read. Below that check_tree refuses
// the whole tree, while tree_bytes counts nothing more.
constexpr int kMaxCheckDepth = 64;

std::string join(const std::string &a, const char *b) {
    if (a.empty() || a.back() == '/') return a + b;
    return a + "/" + b;
}

void set_err(char *err, size_t size, const char *text) {
    if (!err || size == 0) return;
    std::strncpy(err, text, size - 1);
    err[size - 1] = 0;
}

const char *msg_unpack(void) {
    return bv_msg("no se pudo descomprimir la actualización", "could not unpack the update");
}

// Sorted names of a folder's children; false when it cannot be read.
bool list_dir(const std::string &dir, std::vector<std::string> *names) {
    DIR *d = opendir(dir.c_str());
    if (!d) return false;
    while (struct dirent *e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        names->emplace_back(e->d_name);
    }
    closedir(d);
    // readdir gives no fixed order; sorting makes find_cb choose the same folder on every machine
    // when several hold the executable.
    std::sort(names->begin(), names->end());
    return true;
}

// Passes only when everything below dir is a folder or a singly linked regular file that resolves
// to a path inside top; the first exception or read error refuses the tree. top must already be
// resolved and have no trailing slash, since it is compared as a text prefix.
bool check_tree(const std::string &dir, const std::string &top, int depth) {
    if (depth > kMaxCheckDepth) return false;
    std::vector<std::string> names;
    if (!list_dir(dir, &names)) return false;
    for (const std::string &n : names) {
        std::string p = join(dir, n.c_str());
        struct stat st;
        if (lstat(p.c_str(), &st) != 0) return false;
        if (S_ISREG(st.st_mode)) {
            // A hard link could share its data with a file outside the package.
            if (st.st_nlink != 1) return false;
        } else if (!S_ISDIR(st.st_mode)) {
            return false;  // links, fifos, devices, sockets
        }
        char real[PATH_MAX];
        if (!realpath(p.c_str(), real)) return false;
        std::string r(real);
        // The slash test keeps a sibling from passing as a child: with top "/d/staging",
        // "/d/staging2/x" shares the prefix but has '2' where the slash must be. The size test
        // comes first so that this index is inside the string.
        if (r.size() <= top.size() || r.compare(0, top.size(), top) != 0 || r[top.size()] != '/')
            return false;
        if (S_ISDIR(st.st_mode) && !check_tree(p, top, depth + 1)) return false;
    }
    return true;
}

// Depth counter as the search has it: a subfolder is entered while the counter is at most 3.
bool find_cb(const std::string &dir, int depth, std::string *found) {
    std::vector<std::string> names;
    if (!list_dir(dir, &names)) return false;
    for (const std::string &n : names) {
        std::string p = join(dir, n.c_str());
        struct stat st;
        if (lstat(p.c_str(), &st) != 0) continue;
        if (S_ISREG(st.st_mode) && n == kGame) {
            *found = dir;
            return true;
        }
        // The search starts at depth 0, so the executable is found at most four folders down:
        // a/b/c/d/brimvale is reached, a/b/c/d/e/brimvale is not.
        if (S_ISDIR(st.st_mode) && depth <= 3 && find_cb(p, depth + 1, found)) return true;
    }
    return false;
}

// Copies the regular files of from/lib into to/lib (the bundled libraries); failures are ignored.
void copy_lib(const std::string &from, const std::string &to) {
    std::string src = join(from, "lib");
    struct stat st;
    // lstat does not follow links, so a lib that is itself a symbolic link is skipped.
    if (lstat(src.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
    std::vector<std::string> names;
    if (!list_dir(src, &names)) return;
    std::string dst = join(to, "lib");
    bv_fs_mkdirs(dst.c_str());
    for (const std::string &n : names) {
        std::string p = join(src, n.c_str());
        if (lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        bv_fs_copy(p.c_str(), join(dst, n.c_str()).c_str());
    }
}

// The bytes the files below a folder take on the disk (their blocks), links not followed.
int64_t tree_bytes(const std::string &dir, int depth) {
    std::vector<std::string> names;
    if (depth > kMaxCheckDepth || !list_dir(dir, &names)) return 0;
    int64_t sum = 0;
    for (const std::string &n : names) {
        std::string p = join(dir, n.c_str());
        struct stat st;
        if (lstat(p.c_str(), &st) != 0) continue;
        // st_blocks counts 512-byte units whatever the block size of the file system: 8 blocks are
        // 4096 bytes. A half-written file counts only for what it occupies.
        sum += static_cast<int64_t>(st.st_blocks) * 512;
        if (S_ISDIR(st.st_mode)) sum += tree_bytes(p, depth + 1);
    }
    return sum;
}

}  // namespace

// The staging path is resolved first because check_tree compares it with resolved child paths;
// with a symbolic link in data_dir, the raw path would match none of them. An empty folder passes.
int bv_staging_check(const char *staging) {
    char real[PATH_MAX];
    if (!staging || !realpath(staging, real)) return 0;
    return check_tree(real, real, 0) ? 1 : 0;
}

// A path that does not fit with its terminator gives 0 and an empty out, never a cut path.
int bv_find_game_root(const char *root, char *out, size_t size) {
    if (out && size) out[0] = 0;
    std::string found;
    if (!root || !find_cb(root, 0, &found)) return 0;
    while (found.size() > 1 && found.back() == '/') found.pop_back();
    if (!out || found.size() >= size) return 0;
    std::memcpy(out, found.c_str(), found.size() + 1);
    return 1;
}

// Returns 1 with staging filled and checked, 0 when the package is refused or fails to unpack, and
// -1 for lack of room, the one case where need and room are set to more than zero defaults.
// Expects package.tar.gz to be in update_dir already.
int bv_unpack_package(const char *update_dir, int64_t *need, int64_t *room) {
    if (need) *need = 0;
    if (room) *room = 0;
    std::string update = update_dir;
    std::string package = join(update, "package.tar.gz");
    std::string staging = join(update, "staging");
    // Files from an earlier try would otherwise mix with the new ones and pass as part of this
    // package. Removing them before the room check also lets their space count as free.
    bv_fs_remove_tree(staging.c_str());
    // The member list is read before the tar program runs, so that a package whose names tar would
    // quietly rewrite (absolute ones) is refused too, and so that the room its files take is known
    // before the first is written.
    int64_t unpacked = 0;
    if (!bv_tar_members_scan(package.c_str(), &unpacked)) return 0;
    int64_t free_bytes = 0;
    if (!bv_fs_room_for(update.c_str(), unpacked, &free_bytes)) {
        if (need) *need = unpacked;
        if (room) *room = free_bytes;
        return -1;
    }
    if (!bv_fs_mkdirs(staging.c_str())) return 0;
    // Paths relative to the update folder, which is the tar program's working folder.
    const char *args[] = {
        "-xzf", "package.tar.gz", "-C", "staging", "--no-same-owner", "--no-same-permissions", nullptr};
    int code = -1;
    // The output of tar is appended to update.log in the update folder, its working folder.
    int ran = bv_run_wait(BV_TAR_PROGRAM, args, update.c_str(), &code);
    if (!ran || code != 0 || !bv_staging_check(staging.c_str())) {
        // A tar that stopped on a full disk (another program took the room after the check): what it
        // had still to write no longer fits in the room left.
        bool full = false;
        if (ran && code != 0) {
            const int64_t left = bv_fs_free_bytes(update.c_str());
            // With 500 MB to unpack and 200 MB written, 300 MB are still due: 250 MB left means a
            // full disk, 350 MB means tar failed for another reason. Both figures must be taken
            // before staging is removed.
            full = left >= 0 && left < unpacked - tree_bytes(staging, 0);
        }
        bv_fs_remove_tree(staging.c_str());
        if (full) {
            if (need) *need = unpacked;
            // Read again after the removal, so the reported room includes what the partial files
            // had taken.
            if (room) *room = bv_fs_free_bytes(update.c_str());
            return -1;
        }
        return 0;
    }
    return 1;
}

int bv_stage_game_update(const BvGameManifest *m, const char *data_dir, BvTask *task, char *new_root,
                         size_t root_size) {
    if (new_root && root_size) new_root[0] = 0;
    std::string update = join(data_dir, "update");
    bv_fs_mkdirs(update.c_str());
    // This system unpacks only gzip-compressed tar packages; anything else is refused before it is
    // downloaded.
    if (!std::strstr(m->url, ".tar.gz")) {
        bv_task_fail(task, msg_unpack());
        return 0;
    }
    std::string package = join(update, "package.tar.gz");
    std::string staging = join(update, "staging");
    // The package is downloaded as a single part, so the part carries the size and hash of the
    // whole file.
    bv_download_part part{};
    std::snprintf(part.url, sizeof part.url, "%s", m->url);
    part.size = m->size;
    std::memcpy(part.sha256, m->sha256, sizeof part.sha256);
    if (!bv_download(&part, 1, m->size, m->sha256, package.c_str(), task, 2)) return 0;

    bv_task_set_running(task);
    bv_task_phase(task, bv_msg("Preparando la actualización", "Preparing the update"));
    int64_t need = 0, room = 0;
    const int unpacked = bv_unpack_package(update.c_str(), &need, &room);
    if (unpacked != 1) {
        // Every try downloads the package afresh: one that cannot be unpacked only takes room.
        bv_fs_remove(package.c_str());
        if (unpacked < 0) {
            std::string text =
                std::string(bv_msg("no hay sitio en el disco: descomprimir la actualización necesita ",
                                   "no room on the disk: unpacking the update needs ")) +
                bv_megabytes(need, true) + bv_msg(" libres en ", " free in ") + bv_text_shown(update) +
                bv_msg(" y hay ", ", and ") + bv_megabytes(room, false) +
                bv_msg(" libres; se ha borrado el paquete descargado",
                       " are free; the downloaded package was removed");
            bv_task_fail(task, text.c_str());
        } else {
            bv_task_fail(task, msg_unpack());
        }
        return 0;
    }
    char root[4096];
    // The length is checked against the caller's buffer here, so the copy below fits with its
    // terminator and new_root stays empty on failure.
    if (!bv_find_game_root(staging.c_str(), root, sizeof root) || std::strlen(root) >= root_size) {
        bv_task_fail(task, bv_msg("el paquete no trae el juego", "the package has no game executable"));
        return 0;
    }
    std::memcpy(new_root, root, std::strlen(root) + 1);
    bv_fs_remove(package.c_str());
    bv_task_finish(task);
    return 1;
}

// The helper runs from its own copy in update/aplicar, so its running file is neither the
// installed launcher nor the staged one. A result of 1 means only that it was started; it is
// detached, and its outcome is not known here.
int bv_launch_apply_helper(const char *data_dir, const char *new_root, const char *version, uint32_t pid,
                           const char *const *extra, char *err, size_t err_size) {
    if (err && err_size) err[0] = 0;
    std::string aplicar = join(join(data_dir, "update"), "aplicar");
    bv_fs_remove_tree(aplicar.c_str());
    bv_fs_mkdirs(aplicar.c_str());
    std::string source_dir = new_root;
    struct stat st;
    // The launcher of the new package is preferred; without a regular file of that name there, the
    // installed one serves. The libraries are later copied from the same folder, so they match the
    // launcher chosen.
    if (lstat(join(source_dir, kLauncher).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) source_dir = data_dir;
    std::string helper = join(aplicar, kLauncher);
    if (!bv_fs_copy(join(source_dir, kLauncher).c_str(), helper.c_str())) {
        set_err(err, err_size,
                bv_msg("no se pudo preparar el actualizador", "could not prepare the updater"));
        return 0;
    }
    copy_lib(source_dir, aplicar);
    // args keeps only pointers, so this string has to live until bv_spawn returns.
    std::string pid_text = std::to_string(static_cast<unsigned long>(pid));
    std::vector<const char *> args = {"--aplicar", "--pid",  pid_text.c_str(), "--origen", new_root,
                                      "--carpeta", data_dir, "--version",      version};
    for (int i = 0; extra && extra[i] && i < kMaxExtra; i++) args.push_back(extra[i]);
    args.push_back(nullptr);
    if (!bv_spawn(helper.c_str(), args.data(), aplicar.c_str())) {
        set_err(err, err_size, bv_msg("no se pudo lanzar el actualizador", "could not start the updater"));
        return 0;
    }
    return 1;
}

// Deletes staging and aplicar, so it must not run while a staged update still waits or a helper is
// working. The update folder itself and its update.log remain.
void bv_cleanup_update_leftovers(const char *data_dir) {
    std::string update = join(data_dir, "update");
    for (const char *d : {"staging", "backup", "aplicar"}) bv_fs_remove_tree(join(update, d).c_str());
    for (const char *f : {"package.zip", "package.tar.gz"}) bv_fs_remove(join(update, f).c_str());
}
