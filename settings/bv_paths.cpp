// The program's data folder.
#include "settings/bv_paths.h"

#include "platform/sdlx/sdlx.h"

#include <stdio.h>
#include <string.h>

static char bv_data_dir[1024];
static int bv_data_dir_known;

const char *bv_path_data_dir(void) {
    if (!bv_data_dir_known) {
        bv_data_dir_known = 1;
        const char *b = sdlx_GetBasePath();
        size_t n = b ? strlen(b) : 0;
        // At most 1,023 bytes with the separator; a longer folder counts as unknown.
        if (n && n + (b[n - 1] != '/') < sizeof bv_data_dir) {
            memcpy(bv_data_dir, b, n + 1);
            if (b[n - 1] != '/') bv_data_dir[n] = '/', bv_data_dir[n + 1] = 0;
        }
    }
    return bv_data_dir;
}

void bv_path_set_data_dir(const char *dir) {
    bv_data_dir_known = 1;
    bv_data_dir[0] = 0;
    size_t n = dir ? strlen(dir) : 0;
    if (!n || n + 2 > sizeof bv_data_dir) return;
    memcpy(bv_data_dir, dir, n + 1);
    if (dir[n - 1] != '/') bv_data_dir[n] = '/', bv_data_dir[n + 1] = 0;
}
