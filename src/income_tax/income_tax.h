#pragma once

#include "frame/export.h"

namespace qarmo {

// Settings
void TPYTaxSetup();
void FPYTaxSetup();
void TPYTaxGroup();
void FPYTaxGroupDtl();

// The employer's annual return
void TPYF1721();
void FPYF1721();

// Processes over a whole tax year
void TPYProcessF1721A1();
void TPYProcessRecalF1721A1();
void TPYProcessRecalF1721();
void TPYProcessDelForm();

// The employees' annual statements: without a tax group, and with one
void TPYF1721_A1();
void FPYF1721_A1();
void TPYF1721_B();
void FPYF1721_B();

Exports incomeTaxExports();

} // namespace qarmo
