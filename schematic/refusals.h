// schematic/refusals.h: the commands and keys that do nothing where they are pressed; the help line
// says why (RefusalText in schematic/value_texts.h).
#pragma once

namespace kestrand {

enum class Refusal {
  None,
  NetworkFull,       // a tenth component
  NotAKind,          // a button that puts in no component kind
  NothingToDelete,   // Delete in an empty network
  EndOfNetwork,      // Delete with the end of the network selected
  NoTunedField,      // Page Up or Page Down without a value field focused
  ZeroValue,         // Page Up or Page Down on a value of 0, which no factor moves
  FirstSlot,         // Ctrl+Left on the first slot
  LastSlot,          // Ctrl+Right on the end of the network
  TuneStepLargest,   // F7 at the largest tune step
  TuneStepSmallest,  // F9 at the smallest tune step
};

}  // namespace kestrand
