/*
 * Tracks which registered code modules are present in guest RAM and keeps the native function
 * slots in step with them. A module is recognised by hashing the guest bytes of its range, either
 * when a file load is reported or lazily when a lookup asks for an address. A match first
 * deactivates the active modules it overlaps, then writes its table into the slots, and the
 * overrides are laid on top again. The load epoch limits lazy hashing to one try per module and
 * load, and the page stamps cut short repeated misses.
 */
#include "runtime/sh2_module.h"

#include <stdio.h>
#include <string.h>
#include <strings.h>

#include "runtime/sh2_call.h"
#include "runtime/sh2_fault.h"
#include "runtime/sh2_internal.h"
#include "runtime/sh2_isa.h"
#include "runtime/sh2_runtime.h"

uint64_t sh2_hash_count;

uint64_t sh2_fnv1a64(const uint8_t *p, size_t n) {
    uint64_t h = SH2_FNV_BASIS;
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= SH2_FNV_PRIME;
    }
    return h;
}

// --- Registry ------------------------------------------------------------------------------------

struct module_state {
    // The pointer is kept, not a copy, so the module must outlive its registration.
    const sh2_module *m;
    uint32_t start, end;  // cache-through bit cleared; end is exclusive
    bool active;
    uint32_t tried_epoch;  // the load epoch of the last hash of this module
};
static module_state reg[SH2_MAX_MODULES];
static int reg_count;
// Each module gets one lazy try before the first load: stamps start at 0, the epoch at 1.
static uint32_t load_epoch = 1;

static inline uint32_t plain_addr(uint32_t a) {
    return a & ~0x20000000u;
}

// "No lazy candidate covers this 4 KiB page", for the pages of both banks: the candidate generation in
// which a miss found none. The generation moves on whenever a module may have become a candidate (a
// new load epoch, a registration, a deactivation); only a hash or an activation takes one away.
// Without this, every miss would scan the whole registry (the game registers 78 modules).
uint64_t sh2_lazy_candidate_gen = 1;
// 256 pages of 4 KiB per bank. Stamps start at 0 and the generation at 1, so no page starts out
// settled.
uint64_t sh2_lazy_page_settled[512];

// The low bank follows the high one: 0x00203000 gives 256 + 3 = 259. Addresses outside both banks
// give -1 and are not cached.
static int page_of(uint32_t plain) {
    if (sh2_is_hi(plain)) return (int)((plain & 0xFFFFFu) >> 12);
    if (sh2_is_lo(plain)) return 256 + (int)((plain & 0xFFFFFu) >> 12);
    return -1;
}

// Ends are exclusive, so ranges that only touch do not overlap.
static bool overlaps(const module_state &s, uint32_t start, uint32_t end) {
    return s.start < end && start < s.end;
}

// The module's bytes in guest RAM, when its whole range lies inside one bank.
static const uint8_t *module_bytes(const module_state &s) {
    uint64_t size = (uint64_t)s.end - s.start;
    // start + size can wrap past 32 bits at registration; such a module has no bytes to hash.
    if (s.end < s.start) return nullptr;
    if (sh2_is_hi(s.start) && (s.start & 0xFFFFFu) + size <= 0x100000u)
        return sh2_wramh + (s.start & 0xFFFFFu);
    if (sh2_is_lo(s.start) && (s.start & 0xFFFFFu) + size <= 0x100000u)
        return sh2_wraml + (s.start & 0xFFFFFu);
    return nullptr;
}

// The stamp is set before any check, so a failed try also counts and lazy lookups leave the module
// alone until the next load.
static bool hash_matches(module_state &s) {
    s.tried_epoch = load_epoch;
    const uint8_t *p = module_bytes(s);
    if (!p) return false;
    ++sh2_hash_count;
    return sh2_fnv1a64(p, s.end - s.start) == s.m->hash;
}

// Only records the modules of a null-terminated list; no slot changes until one is activated.
void sh2_overlay_register(const sh2_module *const *list) {
    for (; list && *list; ++list) {
        if (reg_count >= SH2_MAX_MODULES) sh2_abort("too many modules (%d)\n", SH2_MAX_MODULES);
        const sh2_module *m = *list;
        module_state &s = reg[reg_count++];
        s.m = m;
        s.start = plain_addr(m->addr);
        s.end = s.start + m->size;
        s.active = false;
        s.tried_epoch = 0;
    }
    ++sh2_lazy_candidate_gen;
}

static module_state *state_of(const sh2_module *m) {
    for (int i = 0; i < reg_count; ++i)
        if (reg[i].m == m) return &reg[i];
    return nullptr;
}

// May name an inactive module, since sh2_overlay_find falls back to one.
const char *sh2_module_name_at(uint32_t addr) {
    const sh2_module *m = sh2_overlay_find(addr);
    return m && m->name ? m->name : "-";
}

// --- Image check --------------------------------------------------------------------------------

static bool delayed(sh2_kind k) {
    switch (k) {
    case SH2_BSRF:
    case SH2_BRAF:
    case SH2_RTS:
    case SH2_RTE:
    case SH2_JSR:
    case SH2_JMP:
    case SH2_BTS:
    case SH2_BFS:
    case SH2_BRA:
    case SH2_BSR: return true;
    default: return false;
    }
}

// Decodes straight ahead from each table row that starts inside the image. A row passes at the
// first instruction that may not sit in a delay slot, provided it is legal and, if it is a delayed
// branch, its slot instruction is valid too. The first failing row ends the check; row and at may
// be null and are written only on failure.
bool sh2_module_image_plausible(const sh2_module *m, const uint8_t *image, uint32_t size, uint32_t *row,
                                uint32_t *at) {
    const uint32_t base = plain_addr(m->addr);
    // A module size of 0 leaves the image size as the limit.
    if (m->size && size > m->size) size = m->size;
    for (const sh2_func_entry *e = m->table; e && (e->addr || e->fn); ++e) {
        const uint32_t a = plain_addr(e->addr);
        // Rows outside the image cannot be judged from it and are skipped.
        if (a < base || a - base >= size) continue;
        // No routine runs out of its file: a walk that reaches the end fails there (*at = the end).
        uint32_t off = a - base;
        for (;; off += 2) {
            // With size 6 and a row at offset 4, an ordinary instruction there moves off to 6; 6 +
            // 2 > 6 ends the walk, and at becomes base + 6.
            if (off + 2 > size) break;
            const sh2_kind k = sh2_decode((uint32_t)image[off] << 8 | image[off + 1]);
            if (k == SH2_ILLEGAL) break;
            if (sh2_forms[k].slot_ok) continue;
            if (!delayed(k)) goto next;
            // Moving on before the slot test makes a bad slot report its own address, not the
            // branch's.
            off += 2;
            if (off + 2 > size) break;
            const sh2_kind slot = sh2_decode((uint32_t)image[off] << 8 | image[off + 1]);
            if (slot != SH2_ILLEGAL && sh2_forms[slot].slot_ok) goto next;
            break;
        }
        if (row) *row = e->addr;
        if (at) *at = base + (off < size ? off : size);
        return false;
    next:;
    }
    return true;
}

// --- Overrides -----------------------------------------------------------------------------------

struct global_override {
    uint32_t addr;
    sh2_fn fn;
};
struct module_override {
    // Kept as a pointer and compared by text, so the string must stay valid while the entry
    // exists.
    const char *module;
    uint32_t addr;
    sh2_fn fn;
};
static global_override overrides[SH2_MAX_OVERRIDES];
static int override_count;
static module_override module_overrides[SH2_MAX_MODULE_OVERRIDES];
static int module_override_count;

// Goes by name, so modules registered under one name share their overrides: one active module is
// enough.
static bool module_active_by_name(const char *name) {
    for (int i = 0; i < reg_count; ++i)
        if (reg[i].active && reg[i].m->name && !strcmp(reg[i].m->name, name)) return true;
    return false;
}

// Writes every override into its slot: the global ones, then those of active modules, which win.
// Every path that writes slots ends here, so this is where the slot tables change.
static void reapply_overrides(void) {
    // Moves even when there are no overrides, because the caller has usually just changed slots
    // itself.
    ++sh2_slot_gen;
    // No null test is needed: override_slot checked the address before the entry was stored.
    for (int i = 0; i < override_count; ++i) *sh2_slot(overrides[i].addr) = overrides[i].fn;
    for (int i = 0; i < module_override_count; ++i)
        if (module_active_by_name(module_overrides[i].module))
            *sh2_slot(module_overrides[i].addr) = module_overrides[i].fn;
}

static sh2_fn *override_slot(uint32_t addr) {
    sh2_fn *slot = sh2_slot(addr);
    if (!slot) sh2_abort("override outside work RAM %08X\n", addr);
    return slot;
}

// Entries are matched by slot, not by address, so a second override of the same slot replaces the
// first instead of using up another entry.
void sh2_override(uint32_t addr, sh2_fn fn) {
    sh2_fn *slot = override_slot(addr);
    int i = 0;
    while (i < override_count && sh2_slot(overrides[i].addr) != slot) ++i;
    if (i == override_count) {
        if (override_count >= SH2_MAX_OVERRIDES) sh2_abort("too many overrides\n");
        ++override_count;
    }
    overrides[i] = {addr, fn};
    reapply_overrides();
}

// The key is module name plus slot. The module need not be active or registered yet; the entry
// takes effect when a module of that name is activated.
void sh2_override_module(const char *module, uint32_t addr, sh2_fn fn) {
    sh2_fn *slot = override_slot(addr);
    int i = 0;
    while (i < module_override_count &&
           (strcmp(module_overrides[i].module, module) || sh2_slot(module_overrides[i].addr) != slot))
        ++i;
    if (i == module_override_count) {
        if (module_override_count >= SH2_MAX_MODULE_OVERRIDES) sh2_abort("too many module overrides\n");
        ++module_override_count;
    }
    module_overrides[i] = {module, addr, fn};
    reapply_overrides();
}

void sh2_override_table(const sh2_override_entry *t) {
    // Only a row with both fields zero ends the table.
    for (; t && (t->addr || t->fn); ++t) sh2_override(t->addr, t->fn);
}

void sh2_override_module_table(const sh2_module_override *t) {
    for (; t && (t->module || t->addr || t->fn); ++t) sh2_override_module(t->module, t->addr, t->fn);
}

// --- Activation ----------------------------------------------------------------------------------

static void write_table(const sh2_func_entry *e) {
    // Rows whose address has no slot are passed over.
    for (; e && (e->addr || e->fn); ++e)
        if (sh2_fn *slot = sh2_slot(e->addr)) *slot = e->fn;
}

// There is one slot per two bytes, so the walk starts on an even address.
static void clear_range(uint32_t start, uint32_t end) {
    for (uint32_t a = start & ~1u; a < end; a += 2)
        if (sh2_fn *slot = sh2_slot(a)) *slot = nullptr;
}

// Clears the whole range, whoever filled the slots; the closing reapply_overrides puts back the
// overrides that still hold there.
static void deactivate(module_state &s) {
    clear_range(s.start, s.end);
    // Rows and module overrides outside the module's own range go too.
    for (const sh2_func_entry *e = s.m->table; e && (e->addr || e->fn); ++e) {
        sh2_fn *slot = sh2_slot(e->addr);
        // A slot outside the range may have been rewritten since; it is cleared only while it
        // still holds this module's function.
        if (slot && *slot == e->fn) *slot = nullptr;
    }
    // Must come before the loop below, or module_active_by_name would find this module itself and
    // its overrides would stay in place.
    s.active = false;
    ++sh2_lazy_candidate_gen;
    for (int i = 0; i < module_override_count; ++i)
        if (s.m->name && !strcmp(module_overrides[i].module, s.m->name) && !module_active_by_name(s.m->name))
            *sh2_slot(module_overrides[i].addr) = nullptr;
    reapply_overrides();
}

static void activate(module_state &s) {
    // Overlapping modules go first, because deactivate clears their whole range and would wipe
    // rows written before it.
    for (int i = 0; i < reg_count; ++i)
        if (&reg[i] != &s && reg[i].active && overlaps(reg[i], s.start, s.end)) deactivate(reg[i]);
    write_table(s.m->table);
    // Set before reapply_overrides, which skips the overrides of inactive modules.
    s.active = true;
    reapply_overrides();
    if (sh2_trace_overlay) fprintf(stderr, "[sh2 overlay] load %s %08X-%08X\n", s.m->name, s.start, s.end);
}

// Disc file names compare without case and without a ";1" version suffix.
static bool same_file_name(const char *a, const char *b) {
    if (!a || !b) return false;
    size_t la = strcspn(a, ";"), lb = strcspn(b, ";");
    // "MAIN.BIN;1" and "main.bin" both compare as 8 characters and match.
    return la == lb && !strncasecmp(a, b, la);
}

// The disc files loaded into guest RAM, oldest first; a load drops the earlier ones it covers whole,
// and the oldest goes when the list is full. The newest one holding an address put its bytes there.
struct loaded_file {
    char name[32];
    uint32_t start, end;
};
static loaded_file loaded_files[64];
static int loaded_count;

// A load of 06010000-06020000 drops an entry at 06012000-06014000 but keeps one at
// 0600F000-06011000, which still owns its first part. Names are cut to 31 characters.
static void note_loaded(const char *name, uint32_t start, uint32_t end) {
    int n = 0;
    for (int i = 0; i < loaded_count; ++i)
        if (!(start <= loaded_files[i].start && loaded_files[i].end <= end))
            loaded_files[n++] = loaded_files[i];
    loaded_count = n;
    if (loaded_count == (int)(sizeof loaded_files / sizeof loaded_files[0])) {
        memmove(loaded_files, loaded_files + 1, sizeof loaded_files - sizeof loaded_files[0]);
        --loaded_count;
    }
    loaded_file &f = loaded_files[loaded_count++];
    snprintf(f.name, sizeof f.name, "%s", name ? name : "?");
    f.name[strcspn(f.name, ";")] = 0;
    f.start = start;
    f.end = end;
}

// Searches newest first, so the latest load wins where ranges overlap. The result points into the
// list and may change with the next load.
const char *sh2_loaded_file_at(uint32_t addr) {
    const uint32_t a = plain_addr(addr);
    for (int i = loaded_count - 1; i >= 0; --i)
        if (loaded_files[i].start <= a && a < loaded_files[i].end) return loaded_files[i].name;
    return nullptr;
}

const char *sh2_last_loaded_file(uint32_t *start, uint32_t *end) {
    if (!loaded_count) return nullptr;
    const loaded_file &f = loaded_files[loaded_count - 1];
    if (start) *start = f.start;
    if (end) *end = f.end;
    return f.name;
}

// Call it once the bytes are in guest RAM, since they are hashed here.
void sh2_overlay_loaded(const char *name, uint32_t addr, uint32_t size) {
    ++load_epoch;
    ++sh2_lazy_candidate_gen;
    // An empty load still opens a new epoch, so inactive modules get another lazy try.
    if (size == 0) return;
    uint32_t start = plain_addr(addr);
    uint32_t end = start + size;
    if (end < start) end = 0xFFFFFFFFu;
    note_loaded(name, start, end);
    // Overlapped modules all go before any hashing; one whose bytes still match can come back in
    // the loop below.
    for (int i = 0; i < reg_count; ++i)
        if (reg[i].active && overlaps(reg[i], start, end)) deactivate(reg[i]);
    for (int i = 0; i < reg_count; ++i) {
        module_state &s = reg[i];
        if (s.active) continue;
        // A module that the load covers only in part, say 06010000-06014000 against
        // 06012000-06016000, is not hashed here but stays open to a lazy try.
        bool holds = s.start <= start && end <= s.end;
        bool inside = start <= s.start && s.end <= end;
        if (!holds && !inside) continue;
        if (hash_matches(s))
            activate(s);
        else if (sh2_trace_overlay && same_file_name(s.m->name, name))
            fprintf(stderr, "[sh2 overlay] %s: hash mismatch\n", s.m->name);
    }
}

static bool lazy_candidate(const module_state &s) {
    return !s.active && s.tried_epoch != load_epoch;
}

// True means that a module covering target has just been activated, not that target's own slot is
// filled. At most one module is activated per call.
bool sh2_overlay_lazy(uint32_t target) {
    uint32_t t = plain_addr(target);
    const int page = page_of(t);
    if (page >= 0 && sh2_lazy_page_settled[page] == sh2_lazy_candidate_gen) return false;
    for (int i = 0; i < reg_count; ++i) {
        module_state &s = reg[i];
        if (!lazy_candidate(s) || t < s.start || t >= s.end) continue;
        if (hash_matches(s)) {
            activate(s);
            if (sh2_trace_overlay) fprintf(stderr, "[sh2 overlay] lazy match at %08X\n", target);
            return true;
        }
    }
    // The page is settled only if no candidate touches any part of it, as the stamp answers for
    // all its addresses: 0x06012345 stands for 06012000-06013000.
    if (page >= 0) {
        const uint32_t lo = t & ~0xFFFu, hi = lo + 0x1000u;
        bool any = false;
        for (int i = 0; i < reg_count && !any; ++i) any = lazy_candidate(reg[i]) && overlaps(reg[i], lo, hi);
        if (!any) sh2_lazy_page_settled[page] = sh2_lazy_candidate_gen;
    }
    return false;
}

// An active module wins; otherwise the first registered one covering the address is returned, so a
// result does not prove that its code is loaded.
const sh2_module *sh2_overlay_find(uint32_t addr) {
    uint32_t a = (sh2_is_hi(addr) || sh2_is_lo(addr)) ? plain_addr(addr) : addr;
    const sh2_module *first = nullptr;
    for (int i = 0; i < reg_count; ++i) {
        if (a < reg[i].start || a >= reg[i].end) continue;
        if (reg[i].active) return reg[i].m;
        if (!first) first = reg[i].m;
    }
    return first;
}

int sh2_overlay_is_active(const sh2_module *m) {
    module_state *s = state_of(m);
    return s && s->active ? 1 : 0;
}

// These rows belong to no registry entry, yet a later deactivation clears those within its range.
void sh2_install_tables(const sh2_func_entry *const *tables) {
    for (; tables && *tables; ++tables) write_table(*tables);
    reapply_overrides();
}

// Activates without hashing, so guest RAM need not hold the module's bytes.
void sh2_test_install(const sh2_module *m) {
    module_state *s = state_of(m);
    if (!s) {
        const sh2_module *list[2] = {m, nullptr};
        sh2_overlay_register(list);
        // Registration appends, so the new entry is the last.
        s = &reg[reg_count - 1];
    }
    activate(*s);
}

// Forgets modules, loads and overrides but does not touch the slots.
void sh2_module_reset(void) {
    memset(reg, 0, sizeof reg);
    reg_count = 0;
    loaded_count = 0;
    load_epoch = 1;
    // Moves on instead of restarting, because the page stamps are kept and an old one could equal
    // a restarted value.
    ++sh2_lazy_candidate_gen;
    override_count = 0;
    module_override_count = 0;
    sh2_hash_count = 0;
}
