#pragma once
// The one rule that decides whether a stored event occurs on a given day.
#include <QDate>

struct Store;

// True when the event at position k (1-based) of the event columns occurs on day D.
// The start date always occurs unless an exception or the deleted marker removes it; a
// daily series repeats every week on its flagged weekdays (letters Monday to Sunday), a
// monthly series every month and a yearly one every year, on the same day number or by
// an ordinal rule, until the end date. An unknown recurrence text behaves as "Month".
bool EventOccursOnDate(const Store& store, const QDate& D, int k);

// The ordinal rule shared by monthly and yearly series that do not repeat on the same
// day number: does day D satisfy "First".."Fourth"/"Last" of "Day" or of start's weekday?
bool OrdinalRuleMatches(const QString& repeatNumber, const QString& repeatDay, const QDate& D,
                        const QDate& start);
