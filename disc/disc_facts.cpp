// The facts that only the supported disc fixes, in one table, and the start-up disc check.
//
// The project holds no copy of the disc, so the digest and the module hashes start out unknown
// (null / 0). Fill them in from the first run with the real disc: the check prints the data track's
// digest while it is unknown, and module hashes are taken from the opened (checked) disc meanwhile.
#include <stdlib.h>
#include <string.h>

#include "disc/bv_disc.h"
#include "runtime/sh2_module.h"

namespace {

// 0KRNL.BIN and the 77 overlay modules, by file name.
const bv_module_fact k_modules[] = {
    {"0KRNL.BIN", 0},  {"KESP_CHK.BIN", 0}, {"MOVA.BIN", 0},   {"VNL.BIN", 0},   {"TITLE.BIN", 0},
    {"START.BIN", 0},  {"TEST.BIN", 0},     {"OVER.BIN", 0},   {"EXP.BIN", 0},   {"ENDING.BIN", 0},
    {"OPTION.BIN", 0}, {"DEMO.BIN", 0},     {"GAME.BIN", 0},   {"VS.BIN", 0},    {"TVS.BIN", 0},
    {"VSTART.BIN", 0}, {"ST011.BIN", 0},    {"ST012.BIN", 0},  {"ST013.BIN", 0}, {"ST021.BIN", 0},
    {"ST031.BIN", 0},  {"ST03VS.BIN", 0},   {"ST032.BIN", 0},  {"ST041.BIN", 0}, {"ST042.BIN", 0},
    {"ST043.BIN", 0},  {"ST051.BIN", 0},    {"ST05VS.BIN", 0}, {"ST052.BIN", 0}, {"ST061.BIN", 0},
    {"ST062.BIN", 0},  {"ST071.BIN", 0},    {"ST072.BIN", 0},  {"ST081.BIN", 0}, {"ST082.BIN", 0},
    {"ST091.BIN", 0},  {"ST092.BIN", 0},    {"ST093.BIN", 0},  {"ST101.BIN", 0}, {"ST102.BIN", 0},
    {"ST103.BIN", 0},  {"ST111.BIN", 0},    {"ST112.BIN", 0},  {"ST121.BIN", 0}, {"ST122.BIN", 0},
    {"ST12VS.BIN", 0}, {"ST131.BIN", 0},    {"ST141.BIN", 0},  {"ST151.BIN", 0}, {"ST152.BIN", 0},
    {"ST153.BIN", 0},  {"ST161.BIN", 0},    {"ST162.BIN", 0},  {"ST171.BIN", 0}, {"ST181.BIN", 0},
    {"ST182.BIN", 0},  {"ST183.BIN", 0},    {"ST193.BIN", 0},  {"ST201.BIN", 0}, {"ST211.BIN", 0},
    {"ST212.BIN", 0},  {"ST221.BIN", 0},    {"ST222.BIN", 0},  {"ST231.BIN", 0}, {"ST232.BIN", 0},
    {"ST241.BIN", 0},  {"ST242.BIN", 0},    {"ST251.BIN", 0},  {"ST252.BIN", 0}, {"ST261.BIN", 0},
    {"ST262.BIN", 0},  {"ST271.BIN", 0},    {"ST272.BIN", 0},  {"ST281.BIN", 0}, {"ST282.BIN", 0},
    {"ST291.BIN", 0},  {"ST292.BIN", 0},    {"ST301.BIN", 0},  {nullptr, 0},
};
static_assert(sizeof k_modules / sizeof k_modules[0] == 79, "the kernel, 77 overlays and the end row");

const bv_disc_facts *g_active = &bv_disc_supported;

}  // namespace

const bv_disc_facts bv_disc_supported = {
    "QT-40712",  // product code
    "V1.002",    // version
    32934,       // data track sectors
    nullptr,     // data track SHA-256: not known yet
    k_modules,
    0,  // dialogue font bank hash: not known yet
};

const bv_disc_facts *bv_disc_facts_active(void) {
    return g_active;
}
void bv_disc_facts_use(const bv_disc_facts *facts) {
    g_active = facts ? facts : &bv_disc_supported;
}

int bv_disc_check(disc_image *img, const bv_disc_facts *f, int imported) {
    const disc_track *t = disc_track_get(img, 1);
    // The sector count first, at once: an image of another size is never read, let alone hashed (a
    // sheet may name a BIN of many gigabytes).
    if (!t || t->audio || t->length != f->data_sectors) {
        const char *refused = bv_disc_import_message(BV_DISC_ERR_NOT_SUPPORTED, 0);
        if (!t)
            fprintf(stderr, "[disc] %s The image has no track 1.\n", refused);
        else if (t->audio)
            fprintf(stderr, "[disc] %s Its track 1 is an audio track.\n", refused);
        else
            fprintf(stderr, "[disc] %s Its track 1 has %u sectors; the supported disc's data track has %u.\n",
                    refused, t->length, f->data_sectors);
        fprintf(stderr, "[disc] this is not the supported disc (%s %s)\n", f->product, f->version);
        return -1;
    }
    uint8_t s0[2048];
    int ok = disc_read_data(img, t, 0, 1, s0) == 0 && disc_bytes_hold(s0, sizeof s0, f->product) &&
             disc_bytes_hold(s0, sizeof s0, f->version);
    // The import has hashed an imported image already; any other image is hashed here.
    int hashed = 0;
    if (ok && !imported) {
        hashed = 1;
        char hex[65];
        if (bv_disc_data_sha256(img, t, hex) != 0) {
            ok = 0;
        } else if (!f->data_sha256) {
            fprintf(stderr, "[disc] data track SHA-256 %s (no expected digest known yet)\n", hex);
        } else if (strcmp(hex, f->data_sha256) != 0) {
            fprintf(stderr, "[disc] data track SHA-256 %s (expected %s)\n", hex, f->data_sha256);
            ok = 0;
        }
    }
    if (!ok) {
        // A refused image of the right size shows its digest as well: it tells which image it is.
        char hex[65];
        if (!imported && !hashed && bv_disc_data_sha256(img, t, hex) == 0)
            fprintf(stderr, "[disc] data track SHA-256 %s\n", hex);
        fprintf(stderr, "[disc] this is not the supported disc (%s %s)\n", f->product, f->version);
        return -1;
    }
    return 0;
}

int bv_disc_module_hash(disc_image *img, const bv_disc_facts *f, const char *name, uint64_t *hash,
                        int *from_disc) {
    if (from_disc) *from_disc = 0;
    const bv_module_fact *m = f->modules;
    while (m && m->name && strcmp(m->name, name) != 0) m++;
    if (!m || !m->name) return -1;
    if (m->hash) {
        *hash = m->hash;
        return 0;
    }
    if (disc_read_root(img) != 0) return -1;
    int i = disc_find(img, name);
    if (i < 0) return -1;
    const disc_file *df = &img->entries[i];
    if (df->size > (64u << 20)) return -1;  // no module comes near; a larger entry is broken
    uint8_t *buf = (uint8_t *)malloc(df->size ? df->size : 1);
    if (!buf) return -1;
    int rc = disc_read_file(img, df, 0, df->size, buf);
    if (rc == 0) {
        *hash = sh2_fnv1a64(buf, df->size);
        if (from_disc) *from_disc = 1;
    }
    free(buf);
    return rc;
}

int bv_disc_module_size(disc_image *img, const char *name, uint32_t *size) {
    if (disc_read_root(img) != 0) return -1;
    int i = disc_find(img, name);
    if (i < 0 || img->entries[i].size > (64u << 20)) return -1;
    *size = (uint32_t)img->entries[i].size;
    return 0;
}
