// The console machine model: memory map, devices, BIOS, slave CPU and the disc-free kernel hooks.
#pragma once
#include "machine/hle_bios.h"
#include "machine/hle_cpu.h"
#include "machine/hle_dev.h"
#include "machine/hle_hooks.h"
#include "machine/hle_mem.h"
#include "machine/hle_snd.h"
