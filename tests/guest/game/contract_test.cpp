// The register contract of every entry of GAME.BIN's function table, aliases and bindings included.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "harness/guest_contract.h"

namespace {

#include "contract_setup.inc"
#include "contract_actor_setup.inc"
#include "contract_obj_setup.inc"
#include "contract_actor_support_setup.inc"
#include "contract_scenery_setup.inc"
#include "contract_tasks_setup.inc"
#include "contract_objects_setup.inc"
#include "contract_kinds_setup.inc"
#include "contract_kind_setup.inc"
#include "contract_gameend_setup.inc"
#include "contract_beams_setup.inc"
#include "contract_models_setup.inc"
#include "contract_kind2_modes_setup.inc"
#include "contract_kind5_setup.inc"
#include "contract_spell_setup.inc"
#include "contract_kind6_kind7_setup.inc"
#include "contract_displays_setup.inc"

// Collects register-contract rows from the included fragments into one array and hands it, with
// the module, to a single check. The setup fragments are pasted into the same unnamed namespace
// ahead of the array, so the rows may use what those define. The row fragments land inside one
// brace list, so each must leave a comma before the first row of the next.
const sh2_contract game_rows[] = {
#include "contract_rows.inc"
#include "contract_actor.inc"
#include "contract_obj.inc"
#include "contract_actor_support.inc"
#include "contract_scenery.inc"
#include "contract_tasks.inc"
#include "contract_hitmodes.inc"
#include "contract_objects.inc"
#include "contract_kinds.inc"
#include "contract_kind.inc"
#include "contract_gameend.inc"
#include "contract_beams.inc"
#include "contract_models.inc"
#include "contract_kind2_modes.inc"
#include "contract_kind5.inc"
#include "contract_spell.inc"
#include "contract_kind6_kind7.inc"
#include "contract_displays.inc"
};

TEST(GameContract, EveryTableEntry) {
    // std::size follows the fragments by itself, while game_func_count is defined outside this
    // array, so the two counts stay independent of each other.
    contract_check(&game_module, game_rows, std::size(game_rows), game_func_count);
}

}  // namespace
