// Helpers every feature uses: the 32-bit hash, the call of a replaced routine, module names, and the
// seams to the HD art and the update client.
#include <stdio.h>
#include <string.h>

#include "features/ft.h"
#include "runtime/sh2.h"

static uint32_t hd_glyph_none(uint32_t, int32_t, int32_t) {
    return 0;
}
static uint32_t hd_text_none(uint32_t, const int32_t *, uint32_t, uint32_t, uint32_t) {
    return 0;
}
ft_hd_ops ft_hd = {hd_glyph_none, hd_text_none};

static void upd_status_none(int, ft_upd_status *out) {
    memset(out, 0, sizeof *out);
}
static void upd_none(int) {}
ft_upd_ops ft_upd = {upd_status_none, upd_none, upd_none, upd_none};

const sh2_func_entry *const *ft_resident_tables;
const sh2_module *ft_kernel_module;

uint32_t ft_fnv32_guest(uint32_t addr, uint32_t n) {
    uint32_t h = FT_FNV32_BASIS;
    for (uint32_t i = 0; i < n; ++i) {
        h ^= sh2_bus_rd8(addr + i);
        h *= FT_FNV32_PRIME;
    }
    return h;
}

// Function tables ascend by address and end with an all-zero row; their lengths are kept for the few
// tables asked (the resident kernel's and the active modules'), so a lookup is a binary search.
static int table_len(const sh2_func_entry *t) {
    static const sh2_func_entry *known[16];
    static int len[16], next;
    for (int i = 0; i < 16; ++i)
        if (known[i] == t) return len[i];
    int n = 0;
    while (t[n].addr || t[n].fn) ++n;
    known[next] = t;
    len[next] = n;
    next = (next + 1) % 16;
    return n;
}

static sh2_fn table_fn(const sh2_func_entry *t, uint32_t addr) {
    if (!t) return nullptr;
    uint32_t want = addr & ~0x20000001u;
    int lo = 0, hi = table_len(t) - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        uint32_t a = t[mid].addr & ~0x20000001u;
        if (a == want) return t[mid].fn;
        if (a < want)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return nullptr;
}

void ft_run_orig(sh2_ctx *c, uint32_t addr) {
    sh2_fn f = nullptr;
    const sh2_module *m = sh2_overlay_find(addr);
    if (m && sh2_overlay_is_active(m)) f = table_fn(m->table, addr);
    for (const sh2_func_entry *const *t = ft_resident_tables; !f && t && *t; ++t) f = table_fn(*t, addr);
    if (f) {
        f(c);
        return;
    }
    // Not translated yet: interpret the guest's own code, with the override out of its slot meanwhile.
    sh2_fn *slot = sh2_slot(addr);
    sh2_fn saved = slot ? *slot : nullptr;
    if (slot) *slot = nullptr;
    sh2_interpret(c, addr);
    if (slot && !*slot) *slot = saved;
}

bool ft_module_key(uint32_t addr, char *out, size_t size) {
    const sh2_module *m = sh2_overlay_find(addr);
    if (!m || !sh2_overlay_is_active(m)) {
        const sh2_module *k = ft_kernel_module;
        uint32_t a = addr & ~0x20000000u, lo = k ? k->addr & ~0x20000000u : 0;
        m = k && a >= lo && a - lo < k->size ? k : nullptr;
    }
    if (!m || !m->name) return false;
    const char *dot = strrchr(m->name, '.');
    size_t n = dot ? (size_t)(dot - m->name) : strlen(m->name);
    if (n >= size) n = size - 1;
    memcpy(out, m->name, n);
    out[n] = 0;
    return true;
}
