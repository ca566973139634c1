// The backup-memory save library (kesp) served as files: one data file and one directory file per
// save in the saves folder.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

// The saves folder ("saves" by default, relative to the working folder). The language folder
// "%s/../lang" is formed from it.
extern char hle_save_dir[1024];

// The guest's 36-byte directory record: name (11 characters and a NUL) at +0, comment at +12,
// language at +23, u32 date at +24, u32 data size at +28, u16 block count at +32.
constexpr uint32_t KESP_DIR_SIZE = 36;
constexpr uint32_t KESP_NAME_LEN = 11;
constexpr uint32_t KESP_MAX_DATA = 0x8000;  // the device's whole size

// Service-table entries (offsets from the table kesp_init writes, divided by 4).
enum {
    KESP_SVC_RESERVED0,
    KESP_SVC_PARTITION,
    KESP_SVC_FORMAT,
    KESP_SVC_STAT,
    KESP_SVC_WRITE,
    KESP_SVC_READ,
    KESP_SVC_DELETE,
    KESP_SVC_DIR,
    KESP_SVC_VERIFY,
    KESP_SVC_GET_DATE,
    KESP_SVC_SET_DATE,
    KESP_SVC_RESERVED11,
    KESP_SVC_COUNT
};

// Result codes of the services.
constexpr uint32_t KESP_OK = 0, KESP_NO_DEVICE = 1, KESP_NOT_ENOUGH = 4, KESP_FOUND = 6;

void kesp_init(sh2_ctx *c);       // R4 work area, R5 table address, R6 12-byte configuration
void kesp_partition(sh2_ctx *c);  // R0 = 0
void kesp_format(sh2_ctx *c);     // R4 device: every save deleted
void kesp_stat(sh2_ctx *c);       // R4 device, R5 data size, R6 24-byte status
void kesp_write(sh2_ctx *c);      // R4 device, R5 directory record, R6 data, R7 1 = keep an existing save
void kesp_read(sh2_ctx *c);       // R4 device, R5 name, R6 destination; 0 read, 1 absent
void kesp_delete(sh2_ctx *c);     // R4 device, R5 name
void kesp_dir(sh2_ctx *c);        // R4 device, R5 name prefix, R6 table size, R7 table
void kesp_verify(sh2_ctx *c);     // R0 = 0
void kesp_get_date(sh2_ctx *c);   // R5 = record: local time in the clock-record form
void kesp_set_date(sh2_ctx *c);   // R0 = 0
void kesp_reserved(sh2_ctx *c);   // R0 = 0

// Host-side name of a save's files: the guest name with characters outside A-Z, 0-9, "_" and "-"
// replaced by "_".
void hle_save_file_name(const char *guest, char out[16]);

// Removes the temporary files of saves killed before their rename (".NAME.bin.bvtmp.XXXXXX" and
// ".NAME.dir.bvtmp.XXXXXX", names only the save writer makes; regular files only) from the saves
// folder open as dir_fd, which the caller holds locked. The number removed; their bytes are added to
// bytes (may be null).
int hle_save_remove_stale(int dir_fd, uint64_t *bytes);

// Overrides of kesp_init and the 12 service stubs.
void hle_save_install(void);
