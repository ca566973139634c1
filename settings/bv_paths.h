// The program's folders.
#pragma once

// The program's data folder (beside the executable), ending in a separator; empty when unknown.
const char *bv_path_data_dir(void);
// Tests: replaces the data folder (a separator is added when missing).
void bv_path_set_data_dir(const char *dir);
