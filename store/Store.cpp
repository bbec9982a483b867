/*
 * Reaches a kind's columns through the member pointers of its kind table, so each per-kind
 * operation covers every field in file order; it also hands out record ids.
 */
#include "store/Store.h"

#include "platform/Messages.h"
#include "store/KindTable.h"

int Store::count(Kind kind) const {
    return (this->*KindTableFor(kind).countColumn).count();
}

std::vector<StoreColumn*> Store::columns(Kind kind) {
    std::vector<StoreColumn*> out;
    for (const FieldDef& f : KindTableFor(kind).fields)
        out.push_back(&(this->*f.column));
    return out;
}

std::vector<const StoreColumn*> Store::columns(Kind kind) const {
    std::vector<const StoreColumn*> out;
    for (const FieldDef& f : KindTableFor(kind).fields)
        out.push_back(&(this->*f.column));
    return out;
}

void Store::removeRecord(Kind kind, int p) {
    for (StoreColumn* c : columns(kind))
        c->remove(p);
}

void Store::emptyKind(Kind kind) {
    for (StoreColumn* c : columns(kind))
        c->empty();
}

bool& Store::savedFlag(Kind kind) {
    // Returned by reference so a caller can clear or test it, as the import does around each save.
    return this->*KindTableFor(kind).savedFlag;
}

bool TakeNextID(int& counter, int& id) {
    // At counter 32766 the id 32766 is handed out and the counter becomes 32767, so the next call
    // is refused.
    if (counter > kMaxRecordId || counter < -32768) return false;
    id = counter;
    ++counter;
    return true;
}

void ShowIdLimitMessage() {
    platform::MsgBox(QStringLiteral("No more records of this kind can be added: every record "
                                    "number up to 32766 has been used.\r\n\r\nDelete records "
                                    "you no longer need, then restart Tarrowquill."),
                     platform::Buttons::OK, platform::Icon::Exclamation,
                     QStringLiteral("Tarrowquill"));
}
