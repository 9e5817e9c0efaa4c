#pragma once

#include "frame/export.h"

namespace qarmo {

void TPYTaxSetup();
void FPYTaxSetup();
void TPYTaxGroup();
void FPYTaxGroupDtl();
void TPYF1721();
void FPYF1721();
void TPYProcessF1721A1();
void TPYProcessRecalF1721A1();
void TPYProcessRecalF1721();
void TPYProcessDelForm();
void TPYF1721_A1();
void FPYF1721_A1();
void TPYF1721_B();
void FPYF1721_B();

Exports incomeTaxExports();

} // namespace qarmo
