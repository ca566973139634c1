// ISO 9660 root directory of the data track, and name lookup by the guest's rules.
#include <stdlib.h>
#include <string.h>

#include "platform/text/bv_text.h"
#include "disc/disc.h"

namespace {

// Builds an image's list of root directory entries from the ISO 9660 volume descriptor, looks
// entries up by normalised name, and reads byte ranges of the files they describe. disc_read_root
// takes its sectors from track 1 and disc_parse_root from a buffer; both go through iso_src to
// parse_root, which replaces the list in disc_image only on success. disc_find returns an index
// into that list, so the root has to be read first. disc_read_file turns an entry's start sector
// and size into sector reads on track 1.
constexpr uint32_t ROOT_MAX_SECTORS = 256;  // 2048 entries at the least; far above any game disc

uint32_t le32(const uint8_t *p) {
    return p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24;
}

// Reads sectors of the data track from either an image or an in-memory ISO.
struct iso_src {
    const disc_image *img;
    const disc_track *t;
    // When set, reads come from this buffer, and img and t may be null.
    const uint8_t *mem;
    size_t mem_len;
    uint32_t sectors;
};

int src_read(const iso_src &s, uint32_t sector, uint32_t count, uint8_t *out) {
    // Compares count with what is left after sector, because sector + count could wrap around 32
    // bits.
    if (sector > s.sectors || count > s.sectors - sector) return -1;
    if (s.mem) {
        memcpy(out, s.mem + (size_t)sector * 2048, (size_t)count * 2048);
        return 0;
    }
    return disc_read_data(s.img, s.t, sector, count, out);
}

int parse_root(disc_image *img, const iso_src &s, const char *where) {
    uint8_t pvd[2048];
    if (src_read(s, 16, 1, pvd) != 0) {
        fprintf(stderr, "[disc] %s: the data track has no ISO 9660 volume descriptor\n",
                bv_text_shown(where).c_str());
        return -1;
    }
    if (pvd[0] != 1 || memcmp(pvd + 1, "CD001", 5) != 0) {
        fprintf(stderr, "[disc] %s: the data track is not ISO 9660\n", bv_text_shown(where).c_str());
        return -1;
    }
    const uint8_t *root = pvd + 156;
    uint32_t extent = le32(root + 2), size = le32(root + 10);
    // Rounds up to whole sectors: 5000 bytes give 3. A size above 0xFFFFF800 wraps in the addition
    // and gives 0, which the next check rejects.
    uint32_t nsec = (size + 2047) / 2048;
    if (root[0] < 34 || nsec == 0 || nsec > ROOT_MAX_SECTORS || extent >= s.sectors ||
        nsec > s.sectors - extent) {
        fprintf(stderr, "[disc] %s: the root directory record is broken (sector %u, %u bytes)\n",
                bv_text_shown(where).c_str(), extent, size);
        return -1;
    }
    uint8_t *dir = (uint8_t *)malloc((size_t)nsec * 2048);
    disc_file *ents = (disc_file *)calloc(DISC_MAX_ENTRIES, sizeof(disc_file));
    if (!dir || !ents || src_read(s, extent, nsec, dir) != 0) {
        fprintf(stderr, "[disc] %s: cannot read the root directory\n", bv_text_shown(where).c_str());
        free(dir);
        free(ents);
        return -1;
    }
    int n = 0, rc = 0;
    for (uint32_t sec = 0; sec < nsec && rc == 0; sec++) {
        const uint8_t *base = dir + (size_t)sec * 2048;
        // Only the last sector can be partly used: with size 5000 the limits are 2048, 2048 and
        // 904.
        uint32_t lim = size - sec * 2048 < 2048 ? size - sec * 2048 : 2048;
        uint32_t off = 0;
        while (off < lim) {
            const uint8_t *r = base + off;
            uint32_t len = r[0];
            if (len == 0) break;  // the rest of this sector is padding
            // A record may not cross a sector boundary. The tests run in this order so that r[32],
            // the name length, is read only once the record is known to lie inside the sector.
            if (len < 34 || off + len > 2048 || 33u + r[32] > len) {
                fprintf(stderr,
                        "[disc] %s: root directory record at sector %u offset %u runs past its sector\n",
                        bv_text_shown(where).c_str(), extent + sec, off);
                rc = -1;
                break;
            }
            off += len;
            uint32_t nl = r[32];
            const char *name = (const char *)r + 33;
            // Has to come before the bad-name test, which would report the zero byte of "." as an
            // error.
            if (nl == 1 && (name[0] == 0 || name[0] == 1)) continue;  // "." and ".."
            if (nl == 0 || memchr(name, '/', nl) || memchr(name, '\\', nl) || memchr(name, 0, nl)) {
                fprintf(stderr, "[disc] %s: root directory entry with a bad name skipped\n",
                        bv_text_shown(where).c_str());
                continue;
            }
            if (n >= DISC_MAX_ENTRIES) {
                fprintf(stderr, "[disc] %s: more than %d root directory entries\n",
                        bv_text_shown(where).c_str(), DISC_MAX_ENTRIES);
                rc = -1;
                break;
            }
            disc_file &f = ents[n++];
            char tmp[DISC_NAME_MAX + 1];
            // The cut to DISC_NAME_MAX is made before the suffix is removed, so the suffix counts
            // towards the limit. "README.;1" ends up as "README".
            size_t cl = nl > DISC_NAME_MAX ? DISC_NAME_MAX : nl;
            memcpy(tmp, name, cl);
            tmp[cl] = 0;
            // Keep the recorded spelling without the version suffix and trailing dot.
            char *semi = strchr(tmp, ';');
            if (semi) *semi = 0;
            size_t tl = strlen(tmp);
            while (tl && tmp[tl - 1] == '.') tmp[--tl] = 0;
            memcpy(f.name, tmp, tl + 1);
            f.sector = le32(r + 2);
            f.size = le32(r + 10);
            f.dir = (r[25] & 2) ? 1 : 0;
        }
    }
    free(dir);
    if (rc != 0) {
        free(ents);
        return -1;
    }
    // The old list is released only now, so a failed parse leaves the image's entries as they
    // were.
    free(img->entries);
    img->entries = ents;
    img->nentries = n;
    img->root_read = 1;
    return 0;
}

}  // namespace

int disc_read_root(disc_image *img) {
    if (img->root_read) return 0;
    const disc_track *t = disc_track_get(img, 1);
    if (!t || t->audio) {
        fprintf(stderr, "[disc] %s: track 1 is not a data track\n",
                img->nfiles ? bv_text_shown(img->paths[0]).c_str() : "image");
        return -1;
    }
    iso_src s = {img, t, nullptr, 0, t->length};
    return parse_root(img, s, img->paths[t->file]);
}

int disc_parse_root(disc_image *img, const uint8_t *iso, size_t len) {
    // A partial sector at the end is not counted. The descriptor is in sector 16, so at least 17 *
    // 2048 = 34816 bytes are needed.
    iso_src s = {nullptr, nullptr, iso, len, (uint32_t)(len / 2048)};
    return parse_root(img, s, "iso");
}

// Gives the form in which names are compared: "game.bin;1" becomes "GAME.BIN". Only ASCII letters
// change case, whatever the locale. out must hold DISC_NAME_MAX + 1 bytes.
void disc_name_norm(const char *in, size_t in_len, char *out) {
    size_t n = 0;
    while (n < in_len && n < (size_t)DISC_NAME_MAX && in[n] && in[n] != ';') {
        char c = in[n];
        out[n++] = (c >= 'a' && c <= 'z') ? (char)(c - 32) : c;
    }
    while (n && out[n - 1] == '.') n--;
    out[n] = 0;
}

// Normalises both sides, so case, version suffix and trailing dots don't matter. The first match
// wins and may be a directory; a name that normalises to nothing gives -1.
int disc_find(const disc_image *img, const char *name) {
    char want[DISC_NAME_MAX + 1], have[DISC_NAME_MAX + 1];
    disc_name_norm(name, strlen(name), want);
    if (!want[0]) return -1;
    for (int i = 0; i < img->nentries; i++) {
        disc_name_norm(img->entries[i].name, strlen(img->entries[i].name), have);
        if (strcmp(want, have) == 0) return i;
    }
    return -1;
}

// The range must lie inside the file, and an empty range succeeds without touching the disc. After
// a failed read, out may already be partly written.
int disc_read_file(const disc_image *img, const disc_file *f, uint32_t off, uint32_t len, uint8_t *out) {
    if (off > f->size || len > f->size - off) return -1;
    if (!len) return 0;
    const disc_track *t = disc_track_get(img, 1);
    if (!t) return -1;
    uint32_t first = f->sector + off / 2048;
    uint32_t skip = off % 2048;
    uint32_t nsec = (skip + len + 2047) / 2048;
    if (first < f->sector) return -1;  // wrapped
    if (skip == 0 && len % 2048 == 0) return disc_read_data(img, t, first, nsec, out);
    // Whole sectors straight into the destination, the ragged ends through a bounce sector.
    uint8_t sec[2048];
    uint32_t done = 0;
    // For off 3000 and len 5000, skip is 952: this step copies 1096 bytes, the next reads one
    // whole sector of 2048, and the last copies the remaining 1856.
    if (skip) {
        if (disc_read_data(img, t, first, 1, sec) != 0) return -1;
        uint32_t k = 2048 - skip < len ? 2048 - skip : len;
        memcpy(out, sec + skip, k);
        done = k;
        first++;
    }
    uint32_t whole = (len - done) / 2048;
    if (whole) {
        if (disc_read_data(img, t, first, whole, out + done) != 0) return -1;
        done += whole * 2048;
        first += whole;
    }
    if (done < len) {
        if (disc_read_data(img, t, first, 1, sec) != 0) return -1;
        memcpy(out + done, sec, len - done);
    }
    return 0;
}

// Searches by length, so zero bytes in p don't end the search. An empty text is found in any
// buffer, and a text longer than n in none.
int disc_bytes_hold(const uint8_t *p, size_t n, const char *text) {
    size_t k = strlen(text);
    if (k == 0) return 1;
    for (size_t i = 0; i + k <= n; i++)
        if (p[i] == (uint8_t)text[0] && memcmp(p + i, text, k) == 0) return 1;
    return 0;
}
