/*
 * Keeps dialog_ non-null: a null argument selects the model's own stumm_.
 */
#include "model/stavora_modell.h"

StavoraModell::StavoraModell(Benutzerdialog* dialog) : dialog_(dialog ? dialog : &stumm_) {}

void StavoraModell::setzeDialog(Benutzerdialog* dialog) { dialog_ = dialog ? dialog : &stumm_; }
