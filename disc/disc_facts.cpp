// The facts that only the supported disc fixes, in one table, and the start-up disc check.
//
// The project holds no copy of the disc, so the digest and the module hashes start out unknown
// (null / 0). Fill them in from the first run with the real disc: the check prints the data track's
// digest while it is unknown, and module hashes are taken from the opened (checked) disc meanwhile.
#include <stdio.h>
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

// A count with its thousands grouped: 32,934.
static const char *grouped(uint32_t v, char out[16]) {
    char digits[12];
    int n = snprintf(digits, sizeof digits, "%u", v), o = 0;
    for (int i = 0; i < n; ++i) {
        if (i && (n - i) % 3 == 0) out[o++] = ',';
        out[o++] = digits[i];
    }
    out[o] = 0;
    return out;
}

// The refusal is one line that says why: the error box of the start-up shows the check's last line.
static int refused(const bv_disc_facts *f, const char *why) {
    fprintf(stderr, "[disc] this is not the supported disc (%s %s): %s\n", f->product, f->version, why);
    return -1;
}

// The request to end stopped the digest: the disc is neither accepted nor refused.
static int stopped(void) {
    fprintf(stderr,
            "[disc] the check stopped in the digest of the data track: the program was asked to end\n");
    return BV_DISC_ERR_STOPPED;
}

int bv_disc_check(disc_image *img, const bv_disc_facts *f, int imported) {
    const disc_track *t = disc_track_get(img, 1);
    // The sector count first, at once: an image of another size is never read, let alone hashed (a
    // sheet may name a BIN of many gigabytes).
    if (!t) return refused(f, "the image has no track 1");
    if (t->audio) return refused(f, "its track 1 is an audio track, not the data track");
    if (t->length != f->data_sectors) {
        char why[160], a[16], b[16];
        snprintf(why, sizeof why,
                 "its track 1 has %s sectors, the supported disc's data track %s (a cut or other image)",
                 grouped(t->length, a), grouped(f->data_sectors, b));
        return refused(f, why);
    }
    uint8_t s0[2048];
    if (disc_read_data(img, t, 0, 1, s0) != 0)
        return refused(f, "the first sector of its data track cannot be read");
    if (!disc_bytes_hold(s0, sizeof s0, f->product) || !disc_bytes_hold(s0, sizeof s0, f->version)) {
        // A refused image of the right size shows its digest as well: it tells which image it is.
        char hex[65];
        const int hashed = imported ? -1 : bv_disc_data_sha256(img, t, hex);
        if (hashed == BV_DISC_ERR_STOPPED) return stopped();
        if (hashed == 0) fprintf(stderr, "[disc] data track SHA-256 %s\n", hex);
        char why[160];
        snprintf(why, sizeof why, "its data track does not name %s %s in its first sector", f->product,
                 f->version);
        return refused(f, why);
    }
    // The import has hashed an imported image already; any other image is hashed here.
    if (imported) return 0;
    char hex[65];
    const int hashed = bv_disc_data_sha256(img, t, hex);
    if (hashed == BV_DISC_ERR_STOPPED) return stopped();
    if (hashed != 0) return refused(f, "its data track cannot be read to the end");
    if (!f->data_sha256) {
        fprintf(stderr, "[disc] data track SHA-256 %s (no expected digest known yet)\n", hex);
    } else if (strcmp(hex, f->data_sha256) != 0) {
        fprintf(stderr, "[disc] data track SHA-256 %s (expected %s)\n", hex, f->data_sha256);
        return refused(
            f, "its data track's SHA-256 differs from the supported disc's (a damaged or other image)");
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
