// The program's folders.
#pragma once
#include <stddef.h>

// The program's data folder (beside the executable), ending in a separator; empty when unknown, or
// when it is longer than the install folders the launcher accepts (BV_INSTALL_DIR_MAX bytes).
const char *bv_path_data_dir(void);
// The length of the program's folder when it was too long to be taken (the data folder is then
// empty), else 0.
size_t bv_path_data_dir_refused(void);
// Tests: replaces the data folder (a separator is added when missing), under the same limit.
void bv_path_set_data_dir(const char *dir);
