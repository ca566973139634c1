// Screenshots: "capturas/cap_%06u.bmp", numbered one above the highest present.
#pragma once
#include <stddef.h>
#include <stdint.h>

// The number after the highest "cap_<digits>.bmp" in dir (1 when there is none or dir is missing).
uint32_t bv_shot_next_number(const char *dir);
// "<dir>/cap_%06u.bmp" into out; false when it does not fit.
bool bv_shot_name(char *out, size_t size, const char *dir, uint32_t n);
// Writes the renderer's last composite as the next screenshot in dir ("capturas" when null), with the
// line "[shot] <path>" or "[shot] cannot write <path>". 0 on success.
int bv_shot_take(const char *dir);
