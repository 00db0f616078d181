#include "reading/ordinarywords.h"

struct OrdinaryWords::Dictionary {};

OrdinaryWords::OrdinaryWords(const QString&) {}
OrdinaryWords::~OrdinaryWords() = default;

bool OrdinaryWords::isAvailable() const {
    return m_dictionary != nullptr;
}

bool OrdinaryWords::isOrdinary(QStringView) const {
    return true;
}
