#pragma once
// Each file of art or sound adds the jobs that draw or play its part of the resources.
#include <vector>

#include "output.h"

namespace ag {

void addToolArt(std::vector<Job>& jobs);         // Tools/*, Hints/*
void addUiIcons(std::vector<Job>& jobs);         // UI icons
void addUiGlyphs(std::vector<Job>& jobs);        // UI button glyphs (pause, settings, ...)
void addPanels(std::vector<Job>& jobs);          // 9-slice panels, buttons, bars
void addGreetings(std::vector<Job>& jobs);       // Greetings/*
void addSenders(std::vector<Job>& jobs);         // Senders/*
void addPromos(std::vector<Job>& jobs);          // Promos/*
void addTutorial(std::vector<Job>& jobs);        // Tutorial/*
void addScenes(std::vector<Job>& jobs);          // UI/Logo, UI/Loading, UI/MenuBg
void addSurfaces(std::vector<Job>& jobs);        // floor, wall, furniture textures
void addGrime(std::vector<Job>& jobs);           // mould, dirt, window dirt, glass
void addSounds(std::vector<Job>& jobs);          // Sounds/*
void addMusic(std::vector<Job>& jobs);           // Music/Background
void addPlacementSigns(std::vector<Job>& jobs);  // UI/PlaceFree, UI/PlaceTaken, Textures/Hatch
void addAppIcons(std::vector<Job>& jobs);        // Icons/Icon32 ... Icon512: the page's favicon and app icons
void addFeelArt(std::vector<Job>& jobs);         // UI/Trophy*, Effects/*
void addFeelSounds(std::vector<Job>& jobs);      // the work's and the awards' sounds

}  // namespace ag
