// libFuzzer target for the pack reader: each input is mounted as a pack file; when it mounts, every
// folder is listed and every file loaded through "bvp:" paths, and the input's last bytes are tried
// as a path of their own.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hd/bv_vfs.h"
#include "hd/bvpack.h"

namespace {

int g_fd = -1;
char g_path[64];
int g_budget;

int visit(void *user, const char *dirname, const char *name) {
    int depth = *static_cast<int *>(user);
    if (--g_budget < 0) return BV_FS_ENUM_SUCCESS;
    std::string path = std::string(dirname) + name;
    uint64_t size = 0;
    char *data = bv_vfs_load(path.c_str(), BVPACK_MAX_FILE_SIZE, &size);
    if (data) {
        if (data[size] != 0) std::abort();
        std::free(data);
    }
    if (depth < 16 && bv_vfs_is_dir(path.c_str())) {
        int deeper = depth + 1;
        bv_vfs_enumerate(path.c_str(), visit, &deeper);
    }
    return BV_FS_ENUM_CONTINUE;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (g_fd < 0) {
        g_fd = memfd_create("bvpack_fuzz", MFD_CLOEXEC);
        if (g_fd < 0) std::abort();
        std::snprintf(g_path, sizeof g_path, "/proc/self/fd/%d", g_fd);
    }
    if (ftruncate(g_fd, 0) != 0) std::abort();
    if (size > 0 && pwrite(g_fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
    if (bvpack_mount(g_path) == 0) {
        g_budget = 256;
        int depth = 0;
        bv_vfs_enumerate("bvp:", visit, &depth);
        std::string tail = "bvp:";
        size_t n = size < 64 ? size : 64;
        for (size_t i = size - n; i < size; ++i) tail += data[i] ? static_cast<char>(data[i]) : '/';
        uint64_t got = 0;
        std::free(bv_vfs_load(tail.c_str(), BVPACK_MAX_FILE_SIZE, &got));
        bv_vfs_is_dir(tail.c_str());
        bv_vfs_enumerate(tail.c_str(), visit, &depth);
        bvpack_unmount();
    }
    return 0;
}
