#pragma once

// Post and Unpost of the payment period in PMP. Each shows its own refusal.
namespace qarmo {

void postPeriod();
void unpostPeriod();

} // namespace qarmo
