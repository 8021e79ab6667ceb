#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

// The points and reward page: "Save" enabled, and the rules being read.
struct PointAndRewardState {
    Q_GADGET
    Q_PROPERTY(bool canSave MEMBER canSave)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
public:
    bool canSave = false;
    bool isLoading = false;

    template <typename F>
    PointAndRewardState copyWith(F&& change) const {
        PointAndRewardState next = *this;
        change(next);
        return next;
    }

    friend bool operator==(const PointAndRewardState&, const PointAndRewardState&) = default;
};
