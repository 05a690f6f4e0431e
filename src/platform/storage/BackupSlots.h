#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/Device.h"

class PreferenceFile;

/// The store's backup slots: whole copies beside it, "<store>.backup-1" the newest. A copy is written and synced under
/// a temporary name before it is renamed into a slot, so that a power cut at any point leaves each slot with an old
/// copy or the new one, never a part of one.
class BackupSlots : public StoreBackups {
public:
    static constexpr int Count = 3;
    /// At most one copy is kept in this time, so that the slots span a while of play.
    static constexpr std::chrono::minutes Interval{5};

    explicit BackupSlots(const std::filesystem::path& store) : _store(std::filesystem::absolute(store)) {}

    std::filesystem::path Slot(int number) const;
    /// Whether any slot holds a file, sound or not.
    bool AnyKept() const;
    /// Puts the newest copy that reads as a sound store in the store's place; false when there is none.
    bool RestoreNewest() const;
    void SetDamage(std::string damage) { _damage = std::move(damage); }
    /// For the writer's thread, after a write: keeps the copy that Keep() asked for.
    void TakeIfAsked(PreferenceFile& file);

    const std::string& Damage() const override { return _damage; }
    std::vector<Copy> Copies() const override;
    void Keep() override { _asked = true; }

private:
    std::filesystem::path _store;
    std::string _damage;
    std::atomic<bool> _asked = false;
    /// The writer's own.
    std::optional<std::chrono::steady_clock::time_point> _lastTaken;
};
