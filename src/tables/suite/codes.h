#pragma once

namespace qarmo {

/// Transcode of a receivable or payable transaction.
enum class TransactionCode { SalesInvoice = 3, PayablesCreditAdjustment = 11, PaymentReceived = 14 };

/// Numbering of a journal or transaction type whose documents are numbered by hand, so that no posting can.
inline constexpr const char* manualNumbering = "1";

/// EngineType of a catalogue entry.
enum class ReportEngine { ReportFile = 1, Program = 3 };

enum class ItemType { ServiceOrCost = 3 };

} // namespace qarmo
