#pragma once
// The settings record of a training: what every exercise module of the suite shares
// (CBaseProperties) and what this exercise adds (CThisProperties). Plain records; the defaults
// hold when the scenario is built and after its full reset. The values normally come from the
// settings page at the start of each training; the record itself checks no range.

#include <cstdint>

class CBaseProperties {
public:
    int32_t level = 0;             // current level from 0 (the page and the log show it + 1)
    int32_t trainingTime = 30;     // minutes; 1380 when the page's limit is switched off
    int32_t reactionTime = 3;      // seconds per answer; 1380 when switched off
    int32_t maxCorrections = 2;    // most corrections counted per task
    int32_t minTasks = 3;          // correct answers needed for the results' Percent of 99
    bool visualFeedback = false;   // show the verdict of each answer
    bool auditoryFeedback = true;  // play the verdict of each answer
    int32_t thresholdDown = 60;    // % of correct answers below which the level goes down
    int32_t thresholdUp = 80;      // % of correct answers at which the level goes up
    uint8_t keysInput = 1;         // ticked key devices: keyboard and control panel (0 to 2)
    uint8_t pointerInput = 0;      // ticked pointer devices: mouse and touch screen (0 to 2)
    bool touchInput = false;       // touch screen ticked
    bool levelChangeFeedback = false;  // announce level changes
    int32_t infoPanel = 1;         // information bar: 0 nothing, 1 the level, 2 everything
    int32_t pace = 1;              // 1 slow, 2 normal, 3 fast

    // One level up, unless the level is already at the last of `blocks` blocks (false then).
    bool LevelUp(int blocks);
    // One level down, unless the level is already the lowest (false then).
    bool LevelDown();
};

class CThisProperties : public CBaseProperties {
public:
    bool reactionTimeOn = false;           // the answer time is limited
    bool naming = false;                   // expression form: naming
    bool repetition = false;               // expression form: repetition
    bool association = false;              // association is offered
    bool auditoryAssociation = false;      // the association is presented by sound
    bool auditoryName = false;             // the name is presented by sound
    int32_t associationPresentations = 5;  // auditory presentations of the association per task
    int32_t repetitionPresentations = 5;   // auditory presentations of the name in repetition
    bool firstLetter = false;              // first-letter hint
    bool firstSyllable = false;            // first-syllable hint
    bool caption = false;                  // caption hint
    bool supervised = false;               // work mode: a therapist judges
};
