// Screenshots: "capturas/cap_%06u.bmp", numbered one above the highest present.
#pragma once
#include <stddef.h>
#include <stdint.h>

// The number after the highest "cap_<digits>.bmp" in dir (1 when there is none or dir is missing);
// 0 when the highest is 4294967295, the last number a name may have (no name above it is free).
// Names of numbers past that one are not the program's and are left out.
uint32_t bv_shot_next_number(const char *dir);
// "<dir>/cap_%06u.bmp" into out; false when it does not fit.
bool bv_shot_name(char *out, size_t size, const char *dir, uint32_t n);
// Creates the first free screenshot file from number first on (first > 0) in dir, exclusively and
// without following a link (O_CREAT|O_EXCL|O_NOFOLLOW): whatever is at a name (a file, a link, a
// FIFO) is left alone and the next number is tried. The descriptor with its path in out, or -1 when
// no name up to the last number is free (errno EEXIST, out the last name tried) or the file cannot
// be made (errno tells why).
int bv_shot_create(const char *dir, uint32_t first, char *out, size_t size);
// Writes the renderer's last composite as the next screenshot in dir ("capturas" when null), with the
// line "[shot] <path>", "[shot] cannot write <path>: <why>" or "[shot] no free screenshot name in
// <dir> ...". 0 on success.
int bv_shot_take(const char *dir);
