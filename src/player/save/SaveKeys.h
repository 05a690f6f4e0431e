/*
 * Names the members of each saved record in one place, for const and mutable records alike, so
 * that one list can serve code that reads a record and code that fills it. The argument's type
 * picks the overload. The top-level record takes its members from SaveFields.inc, which
 * SaveLimits.cpp expands as well. A key has to be unique only within its own record: "L" stands
 * for different members in different ones.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "player/Data_Save.h"

// The save format. Each overload calls `visit(key, member)` for the members of one record, in the order in which they
// are written. Stored saves depend on the keys: never rename one.

template <class T, class Record>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Record>;

// With a const record, auto deduces the const type and visit receives const members.
void VisitMembers(MaybeConst<Data_Save::GachaInfo> auto& gacha, auto&& visit) {
    visit("T", gacha.Type);
    visit("E", gacha.Exp);
    visit("L", gacha.LastRewardLevel);
}

void VisitMembers(MaybeConst<Data_Save::FreeGachaInfo> auto& free, auto&& visit) {
    visit("C", free.Count);
    visit("L", free.LeftSecond);
    visit("D", free.SaveLocalTime);
}

// The two records share these three members, so one template covers both.
template <class T>
    requires MaybeConst<T, Data_Save::SkillInfo> || MaybeConst<T, Data_Save::Artifact>
void VisitMembers(T& owned, auto&& visit) {
    visit("I", owned.ID);
    visit("L", owned.Level);
    visit("A", owned.Amount);
}

void VisitMembers(MaybeConst<Data_Save::Equipment> auto& equipment, auto&& visit) {
    visit("I", equipment.ID);
    visit("L", equipment.Level);
    visit("A", equipment.Amount);
    visit("P", equipment.Power);
    visit("MP", equipment.OverPower);
    visit("AL", equipment.AddLevel);
}

void VisitMembers(MaybeConst<Data_Save::EquipmentInbox> auto& slot, auto&& visit) {
    visit("I", slot.ID);
    // Here "L" is the lock, whereas in Equipment it is the level.
    visit("L", slot.Lock);
}

void VisitMembers(MaybeConst<Data_Save::FreePurchaseInfo> auto& product, auto&& visit) {
    visit("I", product.ID);
    visit("C", product.Count);
    visit("L", product.LeftSecond);
    visit("D", product.SaveLocalTime);
}

void VisitMembers(MaybeConst<Data_Save::GradeOption> auto& option, auto&& visit) {
    visit("S", option.Stat);
    visit("V", option.Value);
    visit("L", option.Level);
    // "L" is already taken by the level in this record.
    visit("LK", option.Lock);
}

void VisitMembers(MaybeConst<Data_Save::GamePass> auto& pass, auto&& visit) {
    visit("N", pass.Normal);
    visit("P", pass.Pass);
}

void VisitMembers(MaybeConst<Data_Save::DicePower> auto& group, auto&& visit) {
    // The key for Count is "L", not "C" as in the purchase and gacha records.
    visit("L", group.Count);
    visit("S", group.Stats);
}

void VisitMembers(MaybeConst<Data_Save::Pet> auto& pet, auto&& visit) {
    visit("I", pet.ID);
    visit("L", pet.Level);
    visit("S", pet.Star);
    visit("A", pet.Amount);
    visit("E_S", pet.Slot);
}

void VisitMembers(MaybeConst<Data_Save> auto& save, auto&& visit) {
// Only the name and the key are used here. The expansion refers to the parameter as save, so that
// name must stay.
#define SAVE_FIELD(type, name, key, initial, limit) visit(key, save.name);
#include "player/save/SaveFields.inc"
#undef SAVE_FIELD
}
