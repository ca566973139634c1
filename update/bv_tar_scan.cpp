/*
 * Walks a gzip-compressed tar from front to back without writing anything to disk, judging its
 * members and adding up the room they take. It reads one 512-byte header at a time, and each body
 * has to be consumed at its padded size or the next read would not land on a header. A name found
 * in an 'L' or 'x' header is held over for the member that follows. The first refusal ends the
 * walk with 0, as does a stream that stops before a zero block.
 */
#include "update/bv_tar_scan.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr size_t kBlock = 512;
// Long names and extended headers larger than this are not names any package of ours carries.
constexpr uint64_t kMaxMeta = 1u << 20;

bool read_exact(gzFile f, void *buf, size_t n) {
    size_t got = 0;
    while (got < n) {
        // Zero (end of data) or a negative count (a read or decompression error) leaves the block
        // short, and both count as failure.
        int r = gzread(f, static_cast<char *>(buf) + got, static_cast<unsigned>(n - got));
        if (r <= 0) return false;
        got += static_cast<size_t>(r);
    }
    return true;
}

// Reads the bytes instead of seeking past them, so a body that is cut short fails here.
bool skip(gzFile f, uint64_t n) {
    char buf[65536];
    while (n > 0) {
        size_t step = n > sizeof buf ? sizeof buf : static_cast<size_t>(n);
        if (!read_exact(f, buf, step)) return false;
        n -= step;
    }
    return true;
}

// Octal, or big-endian base 256 when the first byte has its top bit set.
bool field_number(const unsigned char *p, size_t n, uint64_t *out) {
    uint64_t v = 0;
    if (p[0] & 0x80) {
        for (size_t i = 1; i < n; i++) {
            // A value already using its top byte would lose it in the shift.
            if (v >> 56) return false;
            v = (v << 8) | p[i];
        }
        // The other bits of the first byte must be clear, which refuses negative numbers and
        // values too wide for the remaining bytes.
        if (p[0] & 0x7F) return false;
        *out = v;
        return true;
    }
    size_t i = 0;
    while (i < n && p[i] == ' ') i++;
    // Stops at the first non-octal byte: "00000001750" gives 1000, and a blank field gives 0.
    for (; i < n && p[i] >= '0' && p[i] <= '7'; i++) {
        if (v >> 60) return false;
        v = v * 8 + static_cast<uint64_t>(p[i] - '0');
    }
    *out = v;
    return true;
}

std::string field_text(const unsigned char *p, size_t n) {
    size_t len = 0;
    while (len < n && p[len]) len++;
    return std::string(reinterpret_cast<const char *>(p), len);
}

// Compares whole components: "a/../b" is refused while "a..b" passes. Empty components, as in
// "dir/", are accepted.
bool name_safe(const std::string &name) {
    if (name.empty() || name[0] == '/') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

// The "path" record of an extended header ("LEN key=value\n" records); found says whether there was one.
bool pax_path(const std::string &data, std::string *path, bool *found, bool *has_link) {
    size_t p = 0;
    while (p < data.size()) {
        size_t sp = data.find(' ', p);
        if (sp == std::string::npos) return false;
        uint64_t len = 0;
        // LEN counts the whole record, its own digits, the space and the newline included: "11
        // path=ab\n" is 11 bytes.
        for (size_t i = p; i < sp; i++) {
            if (data[i] < '0' || data[i] > '9') return false;
            len = len * 10 + static_cast<uint64_t>(data[i] - '0');
            // Bounding len by the data in each round also keeps the multiplication from
            // overflowing.
            if (len > data.size()) return false;
        }
        // Only digits and a space precede the text, so a newline at the record's end proves that
        // the end lies beyond the space and the length below cannot wrap.
        if (len == 0 || p + len > data.size() || data[p + len - 1] != '\n') return false;
        std::string rec = data.substr(sp + 1, p + len - 1 - (sp + 1));
        size_t eq = rec.find('=');
        if (eq == std::string::npos) return false;
        std::string key = rec.substr(0, eq);
        if (key == "path") {
            *path = rec.substr(eq + 1);
            *found = true;
        } else if (key == "linkpath") {
            *has_link = true;
        }
        p += len;
    }
    return true;
}

}  // namespace

int bv_tar_members_safe(const char *package) {
    return bv_tar_members_scan(package, nullptr);
}

int bv_tar_members_scan(const char *package, int64_t *unpacked) {
    if (unpacked) *unpacked = 0;
    constexpr uint64_t kDiskBlock = 4096;
    uint64_t room = 0;
    gzFile f = gzopen(package, "rb");
    if (!f) return 0;
    gzbuffer(f, 1u << 17);
    unsigned char h[kBlock];
    std::string next_name;  // from a long-name or extended header, for the member that follows
    bool ok = true;
    bool ended = false;
    while (ok) {
        if (!read_exact(f, h, kBlock)) {
            ok = false;
            break;
        }
        bool zero = true;
        for (unsigned char c : h)
            if (c) {
                zero = false;
                break;
            }
        // One zero block is enough to end the walk; what follows it is not read.
        if (zero) {
            ended = true;
            break;
        }
        uint64_t size = 0;
        if (!field_number(h + 124, 12, &size)) {
            ok = false;
            break;
        }
        // Bodies fill whole blocks: 1000 bytes occupy 1024, and an empty body occupies none.
        uint64_t padded = (size + kBlock - 1) / kBlock * kBlock;
        char type = static_cast<char>(h[156]);
        if (type == 'L' || type == 'x' || type == 'g' || type == 'K') {
            // Tested before the buffer is allocated, so the header cannot demand an arbitrary
            // amount of memory.
            if (size > kMaxMeta) {
                ok = false;
                break;
            }
            std::vector<char> data(static_cast<size_t>(padded));
            if (!read_exact(f, data.data(), data.size())) {
                ok = false;
                break;
            }
            std::string text(data.data(), static_cast<size_t>(size));
            if (type == 'L') {
                next_name = field_text(reinterpret_cast<const unsigned char *>(text.data()), text.size());
            } else if (type == 'x' || type == 'g') {
                std::string path;
                bool found = false, has_link = false;
                if (!pax_path(text, &path, &found, &has_link) || has_link) ok = false;
                // A global header naming a path would rename every member.
                if (type == 'g' && found) ok = false;
                if (type == 'x' && found) next_name = path;
            } else {
                ok = false;  // a long link name: links are not allowed anyway
            }
            // Leaves next_name set, since the member it belongs to is still to come.
            continue;
        }
        // Taken and cleared at once, so a held name applies to a single member.
        std::string name = next_name;
        next_name.clear();
        if (name.empty()) {
            name = field_text(h, 100);
            if (std::memcmp(h + 257, "ustar", 5) == 0) {
                std::string prefix = field_text(h + 345, 155);
                if (!prefix.empty()) name = prefix + "/" + name;
            }
        }
        bool regular = type == '0' || type == '\0' || type == '7';
        if ((!regular && type != '5') || !name_safe(name)) {
            ok = false;
            break;
        }
        // 5000 bytes count as 2 blocks, an empty file as none.
        const uint64_t blocks = type == '5' ? 1 : (size + kDiskBlock - 1) / kDiskBlock;
        // Sticks at the maximum instead of wrapping round to a small total.
        room = blocks > (UINT64_MAX - room) / kDiskBlock ? UINT64_MAX : room + blocks * kDiskBlock;
        if (!skip(f, padded)) ok = false;
    }
    gzclose(f);
    if (ok && ended && unpacked) *unpacked = room > (uint64_t)INT64_MAX ? INT64_MAX : (int64_t)room;
    return ok && ended ? 1 : 0;
}
