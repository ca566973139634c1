// Translated modules, overlay activation by content hash, and native overrides.
#pragma once
#include "runtime/sh2_types.h"

constexpr int SH2_MAX_MODULES = 1024;
constexpr int SH2_MAX_OVERRIDES = 1024;
constexpr int SH2_MAX_MODULE_OVERRIDES = 256;

uint64_t sh2_fnv1a64(const uint8_t *p, size_t n);
constexpr uint64_t SH2_FNV_BASIS = 0xcbf29ce484222325ull;
constexpr uint64_t SH2_FNV_PRIME = 0x100000001b3ull;

// Appends a null-ended list of descriptors to the registry, all inactive. The registry keeps the
// pointers for the whole run.
void sh2_overlay_register(const sh2_module *const *list);

// A disc file was written into guest RAM at [addr, addr + size): new load epoch, overlapping modules
// deactivated, candidates hashed and activated on a match.
void sh2_overlay_loaded(const char *name, uint32_t addr, uint32_t size);

// Whether a module's image could be the code its translation was made from, for an image whose true
// hash is not known (image: the module file's bytes, size of them, as they are loaded at m->addr).
// Every row of the table inside the image is a routine entry, so the guest runs the instructions from
// it up to the first that changes the PC (and a delayed branch's slot), all inside the file: each must
// be an SH-2 instruction, and a slot one that may sit there. False at the first row that is not, with
// the row and the address of the code that fails in *row and *at (either may be null; *at is the
// image's end for a walk that runs out of it).
bool sh2_module_image_plausible(const sh2_module *m, const uint8_t *image, uint32_t size, uint32_t *row,
                                uint32_t *at);

// The registered module whose range holds the address (the active one first), or null.
const sh2_module *sh2_overlay_find(uint32_t addr);
int sh2_overlay_is_active(const sh2_module *m);

// Lazy match for sh2_call_slow: tries each untried inactive module whose range holds the target.
// Returns true when a module was activated.
bool sh2_overlay_lazy(uint32_t target);
// What sh2_overlay_lazy keeps per 4 KiB page (high bank pages first, then the low bank's): a page
// holding the current candidate generation has no lazy candidate, so a miss there activates nothing.
extern uint64_t sh2_lazy_candidate_gen;
extern uint64_t sh2_lazy_page_settled[512];

// Installs null-ended lists of function tables into the slots at once (the resident kernel).
void sh2_install_tables(const sh2_func_entry *const *tables);

// Native routines in place of guest routines. Overrides always win over module code and are
// written again after every table installation, activation and deactivation.
void sh2_override(uint32_t addr, sh2_fn fn);
void sh2_override_module(const char *module, uint32_t addr, sh2_fn fn);
void sh2_override_table(const sh2_override_entry *table);
void sh2_override_module_table(const sh2_module_override *table);

// Counts how many module hashes the runtime has computed (for tests and the profile).
extern uint64_t sh2_hash_count;
