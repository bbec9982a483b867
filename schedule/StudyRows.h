#pragma once
// The rows of the Study Sessions view and the Study Time Today figures.
struct StudyRows {};
