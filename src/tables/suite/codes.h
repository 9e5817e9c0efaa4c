#pragma once

namespace qarmo {

/// Transcode of a receivable or payable transaction.
enum class TransactionCode { SalesInvoice = 3, PayablesCreditAdjustment = 11, PaymentReceived = 14 };

/// EngineType of a catalogue entry.
enum class ReportEngine { ReportFile = 1, Program = 3 };

enum class ItemType { ServiceOrCost = 3 };

} // namespace qarmo
