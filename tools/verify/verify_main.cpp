// The verifier program: options, the disc image, each module's file, and the module lines in order.
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "disc/bv_disc.h"
#include "disc/disc.h"
#include "runtime/sh2_mem.h"
#include "runtime/sh2_module.h"
#include "tools/verify/verify.h"

namespace {

// Turns a command line and a disc image into a series of vf_check_module calls and an exit status.
// vf_main parses the options into one vf_options, opens the disc and has load_module read and
// check the module files it needs; their bytes then stay in memory while the disc is closed. Each
// resident module is checked with the resident images loaded, each overlay with those images plus
// its own. The vf_image values only point into the loaded byte vectors, so these must live and
// stay unchanged until the last check. Bad input ends in status 2, with a message on standard
// error.
const char kUsage[] =
    "usage: bv_verify [options] DISC.cue\n"
    "       bv_verify --help\n"
    "\n"
    "Runs every translated entry of every module twice from the same generated states: once as its\n"
    "native function, once in the SH-2 interpreter on the module's bytes as read from the disc, with\n"
    "every callee answered by the same stub on both sides. Compares the registers, T, the calls made,\n"
    "the accesses outside work RAM and every byte of work RAM. Prints one line per module (entries run,\n"
    "entries that differ, entries skipped), then for each differing entry its first difference and its\n"
    "disassembly, and for each skipped entry the reason (it waits on hardware, never returns, ...).\n"
    "The resident kernel's table runs first, then each overlay's with the kernel loaded beside it.\n"
    "\n"
    "  --module NAME    only this module's file (repeatable), e.g. --module GAME.BIN\n"
    "  --entry ADDR     only this entry (hexadecimal, repeatable)\n"
    "  --states N       generated states per entry (default 4)\n"
    "  --seed N         seed of the generated states (default 1)\n"
    "  --time-limit MS  a run that has not returned after MS milliseconds is stopped (default 1000)\n"
    "  --stack ADDR     R15 on entry, in the high bank (default 060FE000)\n"
    "  --no-progress    no progress lines on standard error\n"
    "  --help           this text\n"
    "\n"
    "Exit status: 0 every compared entry agrees, 1 some entries differ, 2 bad input (arguments, a\n"
    "missing or unreadable disc image, a module's file missing or not the one translated).\n";

// fmt_text must hold exactly one %s, which arg fills. The result is the bad-input exit status, so
// an option branch can print and leave with a single return.
int bad(const char *fmt_text, const char *arg) {
    fprintf(stderr, "bv_verify: ");
    fprintf(stderr, fmt_text, arg);
    fprintf(stderr, "\n(bv_verify --help for the options)\n");
    return 2;
}

// errno is cleared first because strtoull sets it on overflow but does not reset it on success. A
// leading '-' is refused since strtoull would wrap "-1" to the largest 64-bit value. Empty text
// and trailing characters fail too, and on failure *out is left as it was.
bool parse_u64(const char *s, int base, uint64_t *out) {
    char *end = nullptr;
    errno = 0;
    unsigned long long v = strtoull(s, &end, base);
    if (errno || end == s || *end || *s == '-') return false;
    *out = v;
    return true;
}

// One module to check: its descriptor and its file's bytes.
struct loaded {
    const sh2_module *m;
    // Owns the bytes that image_of hands out by pointer: resizing or destroying this vector would
    // leave those images dangling.
    std::vector<uint8_t> bytes;
};

// Reads the module's file from the disc and checks it is the one the table was translated from: as
// long as the descriptor says (a descriptor of size 0 takes the file's, which must fit its work-RAM
// bank), not empty, inside the data track, and hashing as the descriptor's (or else the disc-facts
// table's) hash says.
bool load_module(disc_image *img, const sh2_module *m, loaded *out) {
    const int i = disc_find(img, m->name);
    if (i < 0) {
        fprintf(stderr, "bv_verify: %s is not on the disc\n", m->name);
        return false;
    }
    const disc_file *f = &img->entries[i];
    // The directory record's size is the disc's claim: it is bounded by the module, the work-RAM bank
    // the file is loaded into and the data track before any of it is read.
    const uint32_t bank_room =
        sh2_is_hi(m->addr) || sh2_is_lo(m->addr) ? 0x100000u - (m->addr & 0xFFFFFu) : 0;
    const disc_track *t = disc_track_get(img, 1);
    // A sector holds 2048 bytes of data. With no track 1, or an audio one, this is 0, so the range
    // test below turns down every file.
    const uint64_t track_bytes = t && !t->audio ? (uint64_t)t->length * 2048 : 0;
    if (f->size == 0) {
        fprintf(stderr, "bv_verify: %s on the disc is empty\n", m->name);
        return false;
    }
    if (m->size && f->size > m->size) {
        fprintf(stderr, "bv_verify: %s is %u bytes; the module has %u\n", m->name, f->size, m->size);
        return false;
    }
    // A module at 06040000 leaves 100000 - 40000 = C0000 (hex) bytes in its bank. For an address
    // in neither bank the room is 0, so no file fits.
    if (!m->size && f->size > bank_room) {
        fprintf(stderr, "bv_verify: %s is %u bytes; from %08X its work-RAM bank holds %u\n", m->name, f->size,
                m->addr, bank_room);
        return false;
    }
    // Widened to 64 bits so that a large sector number cannot wrap past the test. In a track of
    // 100 sectors (204800 bytes), a file of 2049 bytes at sector 99 would end at 204801 and is
    // turned down.
    if ((uint64_t)f->sector * 2048 + f->size > track_bytes) {
        fprintf(stderr,
                "bv_verify: %s is %u bytes from sector %u; the data track that holds it has %llu sectors\n",
                m->name, f->size, f->sector, (unsigned long long)(track_bytes / 2048));
        return false;
    }
    // Larger files were turned down above, so past this point a descriptor with a size has matched
    // it exactly. A descriptor size of 0 never gets in here.
    if (f->size < m->size) {
        fprintf(stderr, "bv_verify: %s on the disc has %u bytes; the translated module has %u\n", m->name,
                f->size, m->size);
        return false;
    }
    out->m = m;
    out->bytes.assign(f->size, 0);
    if (disc_read_file(img, f, 0, f->size, out->bytes.data()) != 0) {
        fprintf(stderr, "bv_verify: cannot read %s from the disc\n", m->name);
        return false;
    }
    // The descriptor's own hash wins; the facts table is searched by name, ignoring case, only
    // when that is 0. If neither gives one, want stays 0 and the hashes are not compared.
    uint64_t want = m->hash;
    if (!want)
        for (const bv_module_fact *k = bv_disc_facts_active()->modules; k && k->name; ++k)
            if (!strcasecmp(k->name, m->name)) want = k->hash;
    const uint64_t have = sh2_fnv1a64(out->bytes.data(), out->bytes.size());
    if (want && have != want) {
        fprintf(stderr,
                "bv_verify: %s on the disc is not the file the module was translated from (%016llX, expected "
                "%016llX)\n",
                m->name, (unsigned long long)have, (unsigned long long)want);
        return false;
    }
    return true;
}

vf_image image_of(const loaded &l) {
    return {l.m->name, l.m->addr, l.bytes.data(), (uint32_t)l.bytes.size()};
}

}  // namespace

int vf_main(int argc, char **argv, const vf_set *set) {
    vf_options o;
    std::vector<std::string> modules;
    const char *cue = nullptr;
    bool show_progress = true;
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        // An option that needs a value but comes last matches none of the value branches and ends
        // at the "unknown option or missing value" message.
        const bool has_value = i + 1 < argc;
        uint64_t v = 0;
        if (!strcmp(a, "--help") || !strcmp(a, "-h")) {
            fputs(kUsage, stdout);
            return 0;
        } else if (!strcmp(a, "--no-progress")) {
            show_progress = false;
        } else if (!strcmp(a, "--module") && has_value) {
            modules.push_back(argv[++i]);
        } else if (!strcmp(a, "--entry") && has_value) {
            // SH-2 instructions are 16 bits wide, so an odd address cannot be an entry.
            if (!parse_u64(argv[++i], 16, &v) || v > 0xFFFFFFFFu || (v & 1))
                return bad("bad --entry \"%s\" (an even hexadecimal address)", argv[i]);
            o.only.push_back((uint32_t)v);
        } else if (!strcmp(a, "--states") && has_value) {
            if (!parse_u64(argv[++i], 10, &v) || v < 1 || v > 1000)
                return bad("bad --states \"%s\" (1 to 1000)", argv[i]);
            o.states = (int)v;
        } else if (!strcmp(a, "--seed") && has_value) {
            // Base 0 lets the prefix choose: "0x10" is 16, "010" is 8 and "10" is 10.
            if (!parse_u64(argv[++i], 0, &v)) return bad("bad --seed \"%s\"", argv[i]);
            o.seed = v;
        } else if (!strcmp(a, "--time-limit") && has_value) {
            if (!parse_u64(argv[++i], 10, &v) || v < 1 || v > 3600000)
                return bad("bad --time-limit \"%s\" (milliseconds, 1 to 3600000)", argv[i]);
            o.time_limit_ms = (uint32_t)v;
        } else if (!strcmp(a, "--stack") && has_value) {
            // The mask drops bit 29 and the offset within the bank, so 060FE000 and its mirror
            // 260FE000 both give 06000000, while 06100000 does not.
            if (!parse_u64(argv[++i], 16, &v) || v > 0xFFFFFFFFu || (v & 3) ||
                ((uint32_t)v & 0xDFF00000u) != 0x06000000u)
                return bad("bad --stack \"%s\" (a word address of the high bank, as 060FE000)", argv[i]);
            o.stack_top = (uint32_t)v;
        } else if (a[0] == '-' && a[1]) {
            // A lone "-" is not an option and goes on to be taken as the disc image's name.
            return bad("unknown option or missing value: %s", a);
        } else if (!cue) {
            cue = a;
        } else {
            return bad("one disc image only (also given: %s)", a);
        }
    }
    if (!cue) return bad("%s", "no disc image given (a CUE sheet)");
    if (show_progress) o.progress = stderr;

    disc_image img;
    if (disc_open(&img, cue) != 0) {
        fprintf(stderr, "bv_verify: cannot open the disc image %s (a CUE sheet with its track files)\n", cue);
        return 2;
    }
    if (disc_read_root(&img) != 0) {
        fprintf(stderr, "bv_verify: %s has no readable ISO 9660 data track\n", cue);
        disc_close(&img);
        return 2;
    }
    auto chosen = [&](const sh2_module *m) {
        if (modules.empty()) return true;
        for (const std::string &n : modules)
            if (!strcasecmp(n.c_str(), m->name)) return true;
        return false;
    };
    for (const std::string &n : modules) {
        bool known = false;
        for (const sh2_module *const *l : {set->resident, set->overlays})
            for (; l && *l; ++l) known = known || !strcasecmp(n.c_str(), (*l)->name);
        if (!known) {
            disc_close(&img);
            return bad("--module %s: no translated module has this file name", n.c_str());
        }
    }
    // Every file first, so that a wrong disc says so before anything runs.
    std::vector<loaded> resident, overlays;
    bool ok = true;
    for (const sh2_module *const *l = set->resident; l && *l; ++l) {
        // Resident files are loaded even when --module leaves them out, because the overlays run
        // with them in memory; the choice is applied later, before each check.
        resident.emplace_back();
        // load_module stands left of && so that it still runs after an earlier failure, and each
        // bad file gets its own message.
        ok = load_module(&img, *l, &resident.back()) && ok;
    }
    for (const sh2_module *const *l = set->overlays; l && *l; ++l) {
        if (!chosen(*l)) continue;
        overlays.emplace_back();
        ok = load_module(&img, *l, &overlays.back()) && ok;
    }
    disc_close(&img);
    if (!ok) {
        fprintf(stderr, "bv_verify: %s is not the disc the modules were translated from\n", cue);
        return 2;
    }

    int modules_run = 0;
    vf_result sum;
    auto add = [&](const vf_result &r) {
        ++modules_run;
        sum.entries += r.entries;
        sum.run += r.run;
        sum.differ += r.differ;
        sum.skipped += r.skipped;
    };
    std::vector<vf_image> base;
    for (const loaded &l : resident) base.push_back(image_of(l));
    for (size_t k = 0; k < resident.size(); ++k) {
        if (!chosen(resident[k].m)) continue;
        vf_result r;
        if (vf_check_module(resident[k].m->name, resident[k].m->table, base.data(), (int)base.size(), &o,
                            &r) != 0)
            return 2;
        add(r);
    }
    for (const loaded &l : overlays) {
        std::vector<vf_image> with = base;
        // The overlay goes last: fill_ram copies the images in order, so its bytes win where they
        // overlap a resident image, and the module line prints the last image's address.
        with.push_back(image_of(l));
        vf_result r;
        if (vf_check_module(l.m->name, l.m->table, with.data(), (int)with.size(), &o, &r) != 0) return 2;
        add(r);
    }
    printf("%d module%s, %d entries: %d run, %d differ, %d skipped\n", modules_run,
           modules_run == 1 ? "" : "s", sum.entries, sum.run, sum.differ, sum.skipped);
    // Skipped entries do not change the status: a run in which every entry was skipped still exits
    // with 0.
    return sum.differ ? 1 : 0;
}
