// The program's data folder.
#include "settings/bv_paths.h"

#include "platform/fs/bv_fs.h"
#include "platform/sdlx/sdlx.h"

#include <stdio.h>
#include <string.h>

// Any install folder the launcher accepts, with its separator and the closing zero.
static char bv_data_dir[BV_INSTALL_DIR_MAX + 2];
static int bv_data_dir_known;
static size_t bv_data_dir_refused;

// Takes dir (a separator is added when missing) when it is at most BV_INSTALL_DIR_MAX bytes long
// without its closing separator; a longer folder counts as unknown, and its length is kept.
static void bv_path_take(const char *dir) {
    bv_data_dir_known = 1;
    bv_data_dir[0] = 0;
    bv_data_dir_refused = 0;
    size_t n = dir ? strlen(dir) : 0;
    if (!n) return;
    const size_t bare = dir[n - 1] == '/' && n > 1 ? n - 1 : n;
    if (bare > BV_INSTALL_DIR_MAX) {
        bv_data_dir_refused = bare;
        return;
    }
    memcpy(bv_data_dir, dir, bare);
    bv_data_dir[bare] = '/';
    bv_data_dir[bare + 1] = 0;
    if (bare == 1 && dir[0] == '/') bv_data_dir[1] = 0;  // the root folder
}

const char *bv_path_data_dir(void) {
    if (!bv_data_dir_known) bv_path_take(sdlx_GetBasePath());
    return bv_data_dir;
}

size_t bv_path_data_dir_refused(void) {
    bv_path_data_dir();
    return bv_data_dir_refused;
}

void bv_path_set_data_dir(const char *dir) {
    bv_path_take(dir);
}
