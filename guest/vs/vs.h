// Fixed addresses of the versus module VS.BIN (loaded at 0x06060000): its image, its variables, every
// code address its routines call, jump to or hand on (F_XXXXXXXX, named after the address), and the
// saves lists of its frame-building routines. The engine's addresses, shared with the modules that hold
// copies of the engine, are in guest/common/eng.h (namespace eng).
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace vs {
// Module image and variables.
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x060DED4Cu;  // 519,500 bytes
constexpr uint32_t VARS = 0x060DED4Cu;       // the module's variables, after the image
constexpr uint32_t VARS_END = 0x060F0000u;

// The module entry and its start-up: the frame loop's variables.
constexpr uint32_t VIEWPOINT = 0x060DED4Eu;       // s16 x 3: x, -(height + shake), -depth, whole units
constexpr uint32_t CAMERA_X = 0x060E1EDCu;        // s32 x 3: camera x, height and depth (16.16)
constexpr uint32_t SHAKE = 0x060E1F0Cu;           // s32: vertical shake (16.16)
constexpr uint32_t DISPLAY_EFFECT = 0x060E01F8u;  // u32: the display_effect_record
constexpr uint32_t STARTUP_FILE = 0x060F8000u;    // the first start-up file: u32 +0 = its 32 colours
constexpr uint32_t F_06060524 = 0x06060524u;      // the start-up file loads
constexpr uint32_t F_060607CC = 0x060607CCu;      // the match set-up
constexpr uint32_t F_060641CC = 0x060641CCu;      // request display-effect mode R4
constexpr uint32_t F_06064424 = 0x06064424u;      // colours R4 into entries R5.. of both colour tables
constexpr uint32_t F_06064544 = 0x06064544u;      // clear the register shadows 0x98 and 0x9A
constexpr uint32_t F_060D1B74 = 0x060D1B74u;      // queue the depth-projection job for the slave
constexpr sh2_saves SAVES_06060000{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // R14, R13 pushed at 06060000

// The display effects' colour-shift ramp.
constexpr uint32_t COLOUR_SHIFT = 0x060E0200u;  // the colour-shift block of the slave's job
constexpr uint32_t F_06063FCE = 0x06063FCEu;    // reset the colour-shift ramp R4
constexpr sh2_saves SAVES_06063FDC{14, 13, SH2_PR};

// The characters' file-name table.
constexpr uint32_t RESOURCE_NAMES = 0x060D2E6Cu;  // u32 file-name addresses, variant + 2 x resource
// The fighter status display and the message window.
constexpr sh2_saves SAVES_0606518C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and a 40-byte frame
// The collision pass and the pair tests of its own (the others are engine bodies, eng.h).
constexpr uint32_t F_06065FF8 = 0x06065FF8u;  // handler of the collision pass task
constexpr uint32_t F_06066170 = 0x06066170u;  // guard branch of the hit test for the pair under test
constexpr uint32_t F_060663F0 = 0x060663F0u;  // clash test of list 1 with itself
constexpr uint32_t F_06066E4C = 0x06066E4Cu;  // hit test: list 0 against list 2
constexpr sh2_saves SAVES_06065FF8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and the two 8-byte pad records
constexpr sh2_saves SAVES_06066170{14, 13, 12, 11, 10, 8, SH2_PR};
constexpr sh2_saves SAVES_060663F0{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06066E4C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and two stack words

// The object handler: every versus object's per-frame handler and its inner entries, the per-type
// offset tables of its three switches (signed halfwords by type, each block at its base plus the
// offset), the type records of the loaded files and the per-type routines the blocks call.
constexpr uint32_t F_06069238 = 0x06069238u;  // object handler, R4 = the object
constexpr uint32_t F_0606925C = 0x0606925Cu;  // its state dispatch, R0 = the state
constexpr uint32_t F_0606943C = 0x0606943Cu;  // set-up block 276
constexpr uint32_t F_0606946E = 0x0606946Eu;  // set-up block 326
constexpr uint32_t F_06069540 = 0x06069540u;  // the last word of set-up block 528, then block 538
constexpr uint32_t F_060695C4 = 0x060695C4u;  // set-up block 668
constexpr uint32_t F_06069696 = 0x06069696u;  // the common set-up tail (set-up block 878)
constexpr uint32_t F_06069A74 = 0x06069A74u;  // reaction/input block 384
constexpr uint32_t F_06069C76 = 0x06069C76u;  // reaction/input block 898
constexpr uint32_t F_0606A4A0 = 0x0606A4A0u;  // state + 1, then the return tail
constexpr uint32_t F_0606A4D0 = 0x0606A4D0u;  // release of the object
constexpr uint32_t F_0606A50A = 0x0606A50Au;  // the return tail: pops the handler's nine words
constexpr sh2_saves SAVES_06069238{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr uint32_t OBJ_SETUP_BASE = 0x06069328u;    // set-up blocks
constexpr uint32_t OBJ_SETUP_CASES = 0x06069338u;   // s16 x 85 (types 0-84)
constexpr uint32_t OBJ_INPUT_BASE = 0x060698F4u;    // reaction/input blocks
constexpr uint32_t OBJ_INPUT_CASES = 0x060698F8u;   // s16 x 84 (types 0-83)
constexpr uint32_t OBJ_MOTION_BASE = 0x06069E74u;   // motion blocks
constexpr uint32_t OBJ_MOTION_CASES = 0x06069E84u;  // s16 x 84 (types 0-83)
constexpr uint32_t OBJ_TYPE_RECORDS = 0x060DF9C0u;  // 16 bytes per type: patterns, animations, boxes
constexpr uint32_t F_0609284C = 0x0609284Cu;        // per-type set-up of block 678
constexpr uint32_t F_060938CE = 0x060938CEu;        // per-type move-input check of block 914
constexpr uint32_t F_06093FDE = 0x06093FDEu;        // per-type check step of motion block 944
constexpr uint32_t F_06094054 = 0x06094054u;        // per-type motion step of motion block 944
constexpr uint32_t F_06094108 = 0x06094108u;        // per-type reaction step of block 914
constexpr uint32_t F_060947AC = 0x060947ACu;        // per-type set-up of block 618
constexpr uint32_t F_06097AD4 = 0x06097AD4u;        // per-type move-input check of block 818
constexpr uint32_t F_0609820C = 0x0609820Cu;        // per-type check step of motion block 848
constexpr uint32_t F_06098276 = 0x06098276u;        // per-type motion step of motion block 848
constexpr uint32_t F_06098524 = 0x06098524u;        // per-type reaction step of block 818
constexpr uint32_t F_06098DB8 = 0x06098DB8u;        // per-type set-up of block 698
constexpr uint32_t F_0609A488 = 0x0609A488u;        // per-type move-input check of block 946
constexpr uint32_t F_0609AC00 = 0x0609AC00u;        // per-type check step of motion block 976
constexpr uint32_t F_0609AC66 = 0x0609AC66u;        // per-type motion step of motion block 976
constexpr uint32_t F_0609AD0C = 0x0609AD0Cu;        // per-type reaction step of block 946
constexpr uint32_t F_0609B480 = 0x0609B480u;        // per-type set-up of block 708
constexpr uint32_t F_0609E818 = 0x0609E818u;        // per-type move-input check of block 962
constexpr uint32_t F_0609EF50 = 0x0609EF50u;        // per-type check step of motion block 992
constexpr uint32_t F_0609EFBA = 0x0609EFBAu;        // per-type motion step of motion block 992
constexpr uint32_t F_0609F224 = 0x0609F224u;        // per-type reaction step of block 962
constexpr uint32_t F_0609FAB8 = 0x0609FAB8u;        // per-type set-up of block 396
constexpr uint32_t F_060A075C = 0x060A075Cu;        // per-type move-input check of block 610
constexpr uint32_t F_060A0C18 = 0x060A0C18u;        // per-type check step of motion block 640
constexpr uint32_t F_060A0C7E = 0x060A0C7Eu;        // per-type motion step of motion block 640
constexpr uint32_t F_060A0D06 = 0x060A0D06u;        // per-type reaction step of block 610
constexpr uint32_t F_060A1424 = 0x060A1424u;        // per-type set-up of block 406
constexpr uint32_t F_060A4C6E = 0x060A4C6Eu;        // per-type move-input check of block 626
constexpr uint32_t F_060A51E8 = 0x060A51E8u;        // per-type check step of motion block 656
constexpr uint32_t F_060A524A = 0x060A524Au;        // per-type motion step of motion block 656
constexpr uint32_t F_060A53EE = 0x060A53EEu;        // per-type reaction step of block 626
constexpr uint32_t F_060A5ED8 = 0x060A5ED8u;        // per-type set-up of block 598
constexpr uint32_t F_060A803C = 0x060A803Cu;        // per-type move-input check of block 786
constexpr uint32_t F_060A87F4 = 0x060A87F4u;        // per-type check step of motion block 816
constexpr uint32_t F_060A885E = 0x060A885Eu;        // per-type motion step of motion block 816
constexpr uint32_t F_060A91A8 = 0x060A91A8u;        // per-type reaction step of block 786
constexpr uint32_t F_060AB36C = 0x060AB36Cu;        // per-type set-up of block 638
constexpr uint32_t F_060AC5FC = 0x060AC5FCu;        // per-type move-input check of block 850
constexpr uint32_t F_060ACC84 = 0x060ACC84u;        // per-type check step of motion block 880
constexpr uint32_t F_060ACCE6 = 0x060ACCE6u;        // per-type motion step of motion block 880
constexpr uint32_t F_060ACE44 = 0x060ACE44u;        // per-type reaction step of block 850
constexpr uint32_t F_060AD404 = 0x060AD404u;        // per-type set-up of block 628
constexpr uint32_t F_060AD96C = 0x060AD96Cu;        // per-type move-input check of block 834
constexpr uint32_t F_060ADC64 = 0x060ADC64u;        // per-type check step of motion block 864
constexpr uint32_t F_060ADCC2 = 0x060ADCC2u;        // per-type motion step of motion block 864
constexpr uint32_t F_060ADD08 = 0x060ADD08u;        // per-type reaction step of block 834
constexpr uint32_t F_060AE278 = 0x060AE278u;        // per-type set-up of block 296
constexpr uint32_t F_060AEDFC = 0x060AEDFCu;        // per-type move-input check of block 336
constexpr uint32_t F_060AF37C = 0x060AF37Cu;        // per-type check step of motion block 360
constexpr uint32_t F_060AF3D6 = 0x060AF3D6u;        // per-type motion step of motion block 360
constexpr uint32_t F_060AF440 = 0x060AF440u;        // per-type reaction step of block 336
constexpr uint32_t F_060AF978 = 0x060AF978u;        // per-type set-up of block 306
constexpr uint32_t F_060B1820 = 0x060B1820u;        // per-type move-input check of block 352
constexpr uint32_t F_060B208A = 0x060B208Au;        // per-type check step of motion block 376
constexpr uint32_t F_060B2100 = 0x060B2100u;        // per-type motion step of motion block 376
constexpr uint32_t F_060B21D0 = 0x060B21D0u;        // per-type reaction step of block 352
constexpr uint32_t F_060B299C = 0x060B299Cu;        // per-type set-up of block 718
constexpr uint32_t F_060B36E8 = 0x060B36E8u;        // per-type move-input check of block 978
constexpr uint32_t F_060B3D16 = 0x060B3D16u;        // per-type check step of motion block 1008
constexpr uint32_t F_060B3D7C = 0x060B3D7Cu;        // per-type motion step of motion block 1008
constexpr uint32_t F_060B3E16 = 0x060B3E16u;        // per-type reaction step of block 978
constexpr uint32_t F_060B45FC = 0x060B45FCu;        // per-type set-up of block 648
constexpr uint32_t F_060B4DFC = 0x060B4DFCu;        // per-type move-input check of block 866
constexpr uint32_t F_060B53D8 = 0x060B53D8u;        // per-type check step of motion block 896
constexpr uint32_t F_060B5446 = 0x060B5446u;        // per-type motion step of motion block 896
constexpr uint32_t F_060B54A4 = 0x060B54A4u;        // per-type reaction step of block 866
constexpr uint32_t F_060B5C40 = 0x060B5C40u;        // per-type set-up of block 226
constexpr uint32_t F_060B5FD6 = 0x060B5FD6u;        // per-type move-input check of block 236
constexpr uint32_t F_060B63E8 = 0x060B63E8u;        // per-type check step of motion block 248
constexpr uint32_t F_060B64B4 = 0x060B64B4u;        // per-type motion step of motion block 248
constexpr uint32_t F_060B6512 = 0x060B6512u;        // per-type reaction step of block 236
constexpr uint32_t F_060B6E08 = 0x060B6E08u;        // per-type set-up of block 366
constexpr uint32_t F_060B7150 = 0x060B7150u;        // per-type move-input check of block 568
constexpr uint32_t F_060B7548 = 0x060B7548u;        // per-type check step of motion block 592
constexpr uint32_t F_060B75F8 = 0x060B75F8u;        // per-type motion step of motion block 592
constexpr uint32_t F_060B7660 = 0x060B7660u;        // per-type reaction step of block 568
constexpr uint32_t F_060B7E38 = 0x060B7E38u;        // per-type set-up of block 236
constexpr uint32_t F_060B8180 = 0x060B8180u;        // per-type move-input check of block 252
constexpr uint32_t F_060B854A = 0x060B854Au;        // per-type check step of motion block 264
constexpr uint32_t F_060B85F8 = 0x060B85F8u;        // per-type motion step of motion block 264
constexpr uint32_t F_060B8708 = 0x060B8708u;        // per-type reaction step of block 252
constexpr uint32_t F_060B8B90 = 0x060B8B90u;        // per-type set-up of block 356
constexpr uint32_t F_060B8EA6 = 0x060B8EA6u;        // per-type move-input check of block 552
constexpr uint32_t F_060B9210 = 0x060B9210u;        // per-type check step of motion block 576
constexpr uint32_t F_060B9298 = 0x060B9298u;        // per-type motion step of motion block 576
constexpr uint32_t F_060B9306 = 0x060B9306u;        // per-type reaction step of block 552
constexpr uint32_t F_060B978C = 0x060B978Cu;        // per-type set-up of block 608
constexpr uint32_t F_060B9FB6 = 0x060B9FB6u;        // per-type move-input check of block 802
constexpr uint32_t F_060BA45E = 0x060BA45Eu;        // per-type check step of motion block 832
constexpr uint32_t F_060BA4CA = 0x060BA4CAu;        // per-type motion step of motion block 832
constexpr uint32_t F_060BA528 = 0x060BA528u;        // per-type reaction step of block 802
constexpr uint32_t F_060BA9EC = 0x060BA9ECu;        // per-type set-up of block 316
constexpr uint32_t F_060BC094 = 0x060BC094u;        // per-type move-input check of block 368
constexpr uint32_t F_060BC440 = 0x060BC440u;        // per-type check step of motion block 392
constexpr uint32_t F_060BC498 = 0x060BC498u;        // per-type motion step of motion block 392
constexpr uint32_t F_060BC552 = 0x060BC552u;        // per-type reaction step of block 368
constexpr uint32_t F_060BC96C = 0x060BC96Cu;        // per-type set-up of block 558
constexpr uint32_t F_060BD9FC = 0x060BD9FCu;        // per-type move-input check of block 722
constexpr uint32_t F_060BDDDC = 0x060BDDDCu;        // per-type check step of motion block 752
constexpr uint32_t F_060BDE54 = 0x060BDE54u;        // per-type motion step of motion block 752
constexpr uint32_t F_060BDEB6 = 0x060BDEB6u;        // per-type reaction step of block 722
constexpr uint32_t F_060BE678 = 0x060BE678u;        // per-type set-up of block 346
constexpr uint32_t F_060BFBCE = 0x060BFBCEu;        // per-type move-input check of block 536
constexpr uint32_t F_060C0338 = 0x060C0338u;        // per-type check step of motion block 560
constexpr uint32_t F_060C03A8 = 0x060C03A8u;        // per-type motion step of motion block 560
constexpr uint32_t F_060C0468 = 0x060C0468u;        // per-type reaction step of block 536
constexpr uint32_t F_060C0ACC = 0x060C0ACCu;        // per-type set-up of block 728
constexpr uint32_t F_060C2022 = 0x060C2022u;        // per-type move-input check of block 994
constexpr uint32_t F_060C26C4 = 0x060C26C4u;        // per-type check step of motion block 1024
constexpr uint32_t F_060C2740 = 0x060C2740u;        // per-type motion step of motion block 1024
constexpr uint32_t F_060C2800 = 0x060C2800u;        // per-type reaction step of block 994
constexpr uint32_t F_060C2E34 = 0x060C2E34u;        // per-type set-up of block 688
constexpr uint32_t F_060C363C = 0x060C363Cu;        // per-type move-input check of block 930
constexpr uint32_t F_060C3BE0 = 0x060C3BE0u;        // per-type check step of motion block 960
constexpr uint32_t F_060C3C54 = 0x060C3C54u;        // per-type motion step of motion block 960
constexpr uint32_t F_060C3CCA = 0x060C3CCAu;        // per-type reaction step of block 930
constexpr uint32_t F_060C4444 = 0x060C4444u;        // per-type set-up of block 386
constexpr uint32_t F_060C5798 = 0x060C5798u;        // per-type move-input check of block 594
constexpr uint32_t F_060C5C70 = 0x060C5C70u;        // per-type check step of motion block 624
constexpr uint32_t F_060C5CDC = 0x060C5CDCu;        // per-type motion step of motion block 624
constexpr uint32_t F_060C5D4E = 0x060C5D4Eu;        // per-type reaction step of block 594
constexpr uint32_t F_060C64A0 = 0x060C64A0u;        // per-type set-up of block 568
constexpr uint32_t F_060C7C04 = 0x060C7C04u;        // per-type move-input check of block 738
constexpr uint32_t F_060C7E94 = 0x060C7E94u;        // per-type check step of motion block 768
constexpr uint32_t F_060C7F08 = 0x060C7F08u;        // per-type motion step of motion block 768
constexpr uint32_t F_060C7F92 = 0x060C7F92u;        // per-type reaction step of block 738
constexpr uint32_t F_060C88C8 = 0x060C88C8u;        // per-type set-up of block 276
constexpr uint32_t F_060C9118 = 0x060C9118u;        // per-type move-input check of block 304
constexpr uint32_t F_060C964C = 0x060C964Cu;        // per-type check step of motion block 328
constexpr uint32_t F_060C96B0 = 0x060C96B0u;        // per-type motion step of motion block 328
constexpr uint32_t F_060C9780 = 0x060C9780u;        // per-type reaction step of block 304
constexpr uint32_t F_060C9CF0 = 0x060C9CF0u;        // per-type set-up of block 286
constexpr uint32_t F_060CA540 = 0x060CA540u;        // per-type move-input check of block 320
constexpr uint32_t F_060CAA74 = 0x060CAA74u;        // per-type check step of motion block 344
constexpr uint32_t F_060CAAD8 = 0x060CAAD8u;        // per-type motion step of motion block 344
constexpr uint32_t F_060CABA8 = 0x060CABA8u;        // per-type reaction step of block 320
constexpr uint32_t F_060CB118 = 0x060CB118u;        // per-type set-up of block 266
constexpr uint32_t F_060CBF82 = 0x060CBF82u;        // per-type move-input check of block 288
constexpr uint32_t F_060CC2A4 = 0x060CC2A4u;        // per-type reaction step of block 288
constexpr uint32_t F_060CC2C8 = 0x060CC2C8u;        // per-type check step of motion block 312
constexpr uint32_t F_060CC312 = 0x060CC312u;        // per-type motion step of motion block 312
constexpr uint32_t F_060CC7E4 = 0x060CC7E4u;        // per-type set-up of block 196
constexpr uint32_t F_060CC826 = 0x060CC826u;        // per-type check step of motion block 200
constexpr uint32_t F_060CC868 = 0x060CC868u;        // per-type motion step of motion block 200
constexpr uint32_t F_060CC88A = 0x060CC88Au;        // per-type move-input check of block 188
constexpr uint32_t F_060CCC56 = 0x060CCC56u;        // per-type reaction step of block 188
constexpr uint32_t F_060CD080 = 0x060CD080u;        // per-type set-up of block 206
constexpr uint32_t F_060CD08E = 0x060CD08Eu;        // per-type check step of motion block 216
constexpr uint32_t F_060CD0DC = 0x060CD0DCu;        // per-type motion step of motion block 216
constexpr uint32_t F_060CD116 = 0x060CD116u;        // per-type move-input check of block 204
constexpr uint32_t F_060CD34A = 0x060CD34Au;        // per-type reaction step of block 204
constexpr uint32_t F_060CD814 = 0x060CD814u;        // per-type set-up of block 578
constexpr uint32_t F_060CDDFE = 0x060CDDFEu;        // per-type move-input check of block 754
constexpr uint32_t F_060CE3F2 = 0x060CE3F2u;        // per-type check step of motion block 784
constexpr uint32_t F_060CE458 = 0x060CE458u;        // per-type motion step of motion block 784
constexpr uint32_t F_060CE4EA = 0x060CE4EAu;        // per-type reaction step of block 754
constexpr uint32_t F_060CED54 = 0x060CED54u;        // per-type set-up of block 508
constexpr uint32_t F_060CED94 = 0x060CED94u;        // per-type move-input check of block 642
constexpr uint32_t F_060CEF5C = 0x060CEF5Cu;        // per-type check step of motion block 672
constexpr uint32_t F_060CEF92 = 0x060CEF92u;        // per-type motion step of motion block 672
constexpr uint32_t F_060CEFD8 = 0x060CEFD8u;        // per-type reaction step of block 642
constexpr uint32_t F_060CF474 = 0x060CF474u;        // per-type set-up of block 518
constexpr uint32_t F_060CF58A = 0x060CF58Au;        // per-type move-input check of block 658
constexpr uint32_t F_060CF77C = 0x060CF77Cu;        // per-type check step of motion block 688
constexpr uint32_t F_060CF7B2 = 0x060CF7B2u;        // per-type motion step of motion block 688
constexpr uint32_t F_060CF800 = 0x060CF800u;        // per-type reaction step of block 658
constexpr uint32_t F_060CFC9C = 0x060CFC9Cu;        // per-type set-up of block 528
constexpr uint32_t F_060CFCDC = 0x060CFCDCu;        // per-type move-input check of block 674
constexpr uint32_t F_060CFEA4 = 0x060CFEA4u;        // per-type check step of motion block 704
constexpr uint32_t F_060CFEDA = 0x060CFEDAu;        // per-type motion step of motion block 704
constexpr uint32_t F_060CFF20 = 0x060CFF20u;        // per-type reaction step of block 674
constexpr uint32_t F_060D03BC = 0x060D03BCu;        // per-type set-up of block 538
constexpr uint32_t F_060D0496 = 0x060D0496u;        // per-type move-input check of block 690
constexpr uint32_t F_060D066E = 0x060D066Eu;        // per-type check step of motion block 720
constexpr uint32_t F_060D06A4 = 0x060D06A4u;        // per-type motion step of motion block 720
constexpr uint32_t F_060D06F4 = 0x060D06F4u;        // per-type reaction step of block 690
constexpr uint32_t F_060D0B90 = 0x060D0B90u;        // per-type set-up of block 548
constexpr uint32_t F_060D0BD0 = 0x060D0BD0u;        // per-type move-input check of block 706
constexpr uint32_t F_060D0D98 = 0x060D0D98u;        // per-type check step of motion block 736
constexpr uint32_t F_060D0DCE = 0x060D0DCEu;        // per-type motion step of motion block 736
constexpr uint32_t F_060D0E14 = 0x060D0E14u;        // per-type reaction step of block 706
constexpr uint32_t F_060D12B0 = 0x060D12B0u;        // per-type set-up of block 738
constexpr uint32_t F_060D12BE = 0x060D12BEu;        // per-type set-up of block 748
constexpr uint32_t F_060D15E8 = 0x060D15E8u;        // per-type motion block 1040
constexpr uint32_t F_060D1600 = 0x060D1600u;        // per-type reaction/input block 1010
constexpr uint32_t F_060D1604 = 0x060D1604u;        // per-type set-up of block 872
constexpr uint32_t F_060D18BA = 0x060D18BAu;        // per-type set-up of block 758
constexpr uint32_t F_060D18F0 = 0x060D18F0u;        // per-type motion block 1050
constexpr uint32_t F_060D1B14 = 0x060D1B14u;        // per-type reaction/input block 1020

constexpr uint32_t F_060E1FB0 = 0x060E1FB0u;  // no code of the module: past its image (slow call path)
// The match set-up: its callees, the module hooks it publishes and the data it reads.
constexpr uint32_t F_060606CA = 0x060606CAu;      // load kind R5's data file at R4; R0 = the byte after it
constexpr uint32_t F_06060728 = 0x06060728u;      // scroll screens from the map file R4, variant A
constexpr uint32_t F_0606076E = 0x0606076Eu;      // scroll screens from the map file R4, variant B
constexpr uint32_t F_06061058 = 0x06061058u;      // the system tasks of a match
constexpr uint32_t F_06061112 = 0x06061112u;      // the fighters of a match
constexpr uint32_t F_06062528 = 0x06062528u;      // the match flow (the flow hook)
constexpr uint32_t HOOK_HANDLER = 0x060E01C0u;    // u32: the object handler every actor gets
constexpr uint32_t HOOK_CHILDREN = 0x060E01C4u;   // u32: the child routine table
constexpr uint32_t FLOW_HOOK = 0x060E01E0u;       // u32: the routine the flow task calls
constexpr uint32_t CHILD_ROUTINES = 0x060DBECCu;  // u32 per child code: its routine
constexpr uint32_t MESSAGES_VS = 0x060D73A4u;     // the versus mode's message table
constexpr uint32_t SOUND_GROUPS = 0x060D30DCu;    // s16 per kind: its sound group (low byte), 0..18
constexpr uint32_t MAP_FILE = 0x060F0000u;        // the stage's map file
constexpr uint32_t LOAD_BUFFER = 0x00200000u;     // low work RAM: the sound index and the kind files
constexpr uint32_t STAGE_DEFAULT = 0x060DBF88u;   // the parameter block of the default stage
constexpr sh2_saves SAVES_060607CC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and a 72-byte frame

// Actor creation and the fighters of a match.
constexpr uint32_t F_060613A0 = 0x060613A0u;  // colour-offset task of actor R4
constexpr uint32_t F_060613CC = 0x060613CCu;  // colour-offset task of part record R4
constexpr uint32_t F_060614D2 = 0x060614D2u;  // child task R5 (256 x sub-kind + type) of actor R4
constexpr uint32_t F_0606171A = 0x0606171Au;  // the actor of spawn request R4; R0 = it or 0
constexpr uint32_t F_06061778 = 0x06061778u;  // its continuation after the slot byte
constexpr uint32_t F_06062064 = 0x06062064u;  // stop actor R4: stance, velocities, accelerations
constexpr uint32_t F_06063E96 = 0x06063E96u;  // clear command slot R4 of every actor (0 = all)
constexpr sh2_saves SAVES_0606171A{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0606196A{14, SH2_PR};
constexpr sh2_saves SAVES_06061112{14, 13, 12, 11, 10, 9, 8, SH2_PR};

// The kind file loader and the scroll-screen set-ups.
constexpr uint32_t STAGE_WORDS = 0x060DED54u;    // s16 x 3: the stage's values for the slave's background job
constexpr sh2_saves SAVES_060606CA{14, SH2_PR};  // and two locals: the kind, the byte count
constexpr sh2_saves SAVES_06060728{14, SH2_PR};  // also 0606076E; and the three halfwords

// The system tasks, the child tasks and the kind-6 companion, the section script, the flow task and
// its cast slots.
constexpr uint32_t F_060619D6 = 0x060619D6u;  // the kind-6 actor of slot 6, linked to actor R4 unless R7
constexpr uint32_t F_06061AAC = 0x06061AACu;  // handler of the flow task
constexpr uint32_t F_0606153A = 0x0606153Au;  // point counters R5, R6 of actor R4 and their maxima
constexpr uint32_t F_06061DFC = 0x06061DFCu;  // R0 = the player (1, 2) whose kind is R4, else 0
constexpr uint32_t CAST_SLOTS = 0x060E01E4u;  // u32 x 5: the actor-table slot of cast kinds 1..5
constexpr sh2_saves SAVES_06061058{14, 13, 12, 11, SH2_PR};  // and an 8-byte frame: R5, R6
constexpr sh2_saves SAVES_060613A0{SH2_PR};                  // also 060613CC; R4 kept above PR
constexpr sh2_saves SAVES_060614D2{14, SH2_PR};              // the child code kept above PR
constexpr sh2_saves SAVES_060619D6{14, SH2_PR};              // a push chain; and R4..R7 kept
constexpr sh2_saves SAVES_0606158C{14, 13, 12, 11, SH2_PR};  // a push chain: one entry per save
constexpr sh2_saves SAVES_06061AAC{14, 13, 12, 11, 10, 9, 8, SH2_PR};
// The fighters' sequence step, the pause display and the unattended-play sign.
constexpr uint32_t F_06062084 = 0x06062084u;  // turn actor R4 toward x R5
constexpr uint32_t F_060621E4 = 0x060621E4u;  // walk actor R4 toward x R5, depth R6; R0 = 0 when there
constexpr uint32_t PATTERNS = 0x060DFF30u;    // u32: the module's pattern table
constexpr sh2_saves SAVES_06062E64{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 24 bytes of locals
constexpr sh2_saves SAVES_060633EC{14, 13, 12, 11, 10, 9, SH2_PR};     // and the 60-byte record
constexpr sh2_saves SAVES_060635DC{SH2_PR};                            // and the 60-byte record
// The match flow (the flow hook) and the routines it calls.
constexpr uint32_t F_06061A30 = 0x06061A30u;  // clear the flow record R4's phase fields
constexpr uint32_t F_06061E40 = 0x06061E40u;  // actors of flow record R4 back in play and marked
constexpr uint32_t F_06061E8E = 0x06061E8Eu;  // the camera window's framing of flow record R4
constexpr uint32_t F_06061F64 = 0x06061F64u;  // camera window and camera from flow record R4's target
constexpr uint32_t F_06062E64 = 0x06062E64u;  // command step of slot R4 (R5 the record, R6 its status)
constexpr uint32_t F_060633EC = 0x060633ECu;  // pause display
constexpr uint32_t F_060635DC = 0x060635DCu;  // unattended-play sign
constexpr sh2_saves SAVES_06062528{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and an 84-byte frame

// The scripted jump.

// The effect, shot, model, beam and ray objects and the characters' attendants.
constexpr uint32_t F_060772F4 = 0x060772F4u;  // effect step: accelerated flight to the animation end
constexpr uint32_t F_06077420 = 0x06077420u;  // effect step: riding on the parent
constexpr uint32_t F_06077614 = 0x06077614u;  // effect step: falling piece down to its floor
constexpr uint32_t F_06077A84 = 0x06077A84u;  // effect step: fixed frame with a countdown
constexpr uint32_t F_06077D06 = 0x06077D06u;  // effect object: the set-up part
constexpr uint32_t F_06077E7A = 0x06077E7Au;  // effect object: behaviour 112, ends with the animation
constexpr uint32_t F_06077E8A = 0x06077E8Au;  // effect object: behaviour 128
constexpr uint32_t F_06077E9A = 0x06077E9Au;  // effect object: behaviour 144

constexpr uint32_t EFFECT_STEPS = 0x06077E38u;      // s16 x 33: behaviour offsets from EFFECT_STEP_BASE
constexpr uint32_t EFFECT_STEP_BASE = 0x06077E0Au;  // the effect object's behaviour dispatch base
constexpr sh2_saves SAVES_06077CB0{14, 13, SH2_PR, SH2_MACL};
// The fighter kinds' computer-player controllers.
constexpr uint32_t F_06084B24 = 0x06084B24u;  // kind B's action chooser for controller R4
constexpr uint32_t F_060868D4 = 0x060868D4u;  // the third kind's action chooser for controller R4
constexpr sh2_saves SAVES_06084A30{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06086794{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06084B24{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // also 060868D4; and 8 bytes
// The fighter kinds 83A0, 83E0, 8820, 8B20 and 8BA0: their control tasks and kind 8BA0's routines.
constexpr uint32_t F_0608A52C = 0x0608A52Cu;  // kind 83A0: the decision of control task R4
constexpr uint32_t F_0608E32C = 0x0608E32Cu;  // kind 8820: the decision of control task R4

}  // namespace vs
