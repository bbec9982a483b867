#pragma once
// The homework rows of the Homework view.
struct HomeworkRows {};
