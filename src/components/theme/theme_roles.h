#pragma once

// The application's colours, one row per role: name, ARGB value. QML reads them as
// Theme.<name> (components/theme/theme.h), C++ painters as theme::rgb::<name>, and the
// contrast test reads the same rows. A view uses a role by what it draws, never a value.
// clang-format off
#define PLUMEO_THEME_ROLES(X) \
    X(background, 0xFFFAFAFA)             /* page background */ \
    X(surface, 0xFFFFFFFF)                /* cards, sheets, dialogs, bars */ \
    X(fieldFill, 0xFFF1F2F6)              /* form fields' fill */ \
    X(fill, 0xFFEEEEEE)                   /* neutral chips and placeholders */ \
    X(fillLight, 0xFFF2F2F2)              /* light bands, keys, bubbles */ \
    X(fillStrong, 0xFFE5E5E5)             /* pressed keys, darker placeholders */ \
    X(fillMuted, 0xFFC4CAD4)              /* grab handles on sheets */ \
    X(fillSelected, 0xFFDDDDDD)           /* a selected segment */ \
    X(fillDisabled, 0xFFEEEEEE)           /* a disabled button */ \
    X(fillInverse, 0xFF000000)            /* a black panel: the kiosk QR pane, the camera */ \
    X(scrim, 0xFF000000)                  /* dimming behind dialogs (used with opacity) */ \
    X(shadow, 0x1A000000)                 /* soft shadows */ \
    X(popupBorder, 0x1F000000)            /* popovers' hairline */ \
    X(scrimHalf, 0x80000000)              /* the busy overlay */ \
    X(scrimSheet, 0x8A000000)             /* behind a bottom sheet */ \
    X(scrimStrong, 0x99000000)            /* a dark band over a picture */ \
    X(scrimGrey, 0x50808080)              /* behind the passcode keypad */ \
    X(hairline, 0x0A000000)               /* a switch knob's rim */ \
    X(outlineWash, 0x0A9E9E9E)            /* an empty check box's fill */ \
    X(borderWash, 0x3CD1D5DB)             /* a faint grey band */ \
    X(inverseFill, 0xFF323232)            /* toasts */ \
    X(onAccentWash, 0x33FFFFFF)           /* a light wash on the accent */ \
    X(border, 0xFFDDDDDD)                 /* field and card borders, hairlines */ \
    X(divider, 0xFFEEEEEE)                /* row dividers */ \
    X(outline, 0xFF919191)                /* outlines of check boxes, radio marks and switches */ \
    X(accent, 0xFF1DA1F2)                 /* lines, borders, focus and selection marks, icons */ \
    X(accentStrong, 0xFF1574AE)           /* accent text, and fills that carry text */ \
    X(accentDisabled, 0xFFA5D0FF)         /* a disabled accent button */ \
    X(onAccentDisabled, 0xFF105B89)       /* a disabled accent button's label */ \
    X(accentFaded, 0x801DA1F2)            /* the dragged card's time badge (half transparent) */ \
    X(onAccentFaded, 0xFF105885)          /* the dragged card's time badge text */ \
    X(accentSelected, 0x3C1DA1F2)         /* the bottom bar's current tab */ \
    X(accentTint, 0xFFE8F4FD)             /* selected rows and light accent bands */ \
    X(accentTintStrong, 0xFFBBDEFB)       /* accent avatars and tiles */ \
    X(accentWash, 0x1A1DA1F2)             /* a faint accent band */ \
    X(accentPressed, 0x4D90CAF9)          /* a pressed key on the accent keypad */ \
    X(secondaryAccent, 0xFF56CCF2)        /* time off's outline */ \
    X(violet, 0xFF765DF5)                 /* selected weekday */ \
    X(cyan, 0xFF00BCD4)                   /* service colour marker */ \
    X(text, 0xFF000000)                   /* body text */ \
    X(textHeading, 0xFF433B54)            /* labels and headings */ \
    X(textBody, 0xFF474747)               /* dark secondary text */ \
    X(textSubtle, 0xFF666666)             /* quiet text */ \
    X(textSecondary, 0xFF5D667F)          /* subtitles and captions */ \
    X(textMuted, 0xFF666666)              /* grey secondary text */ \
    X(hint, 0xFF7D838E)                   /* fields' hints */ \
    X(textDisabled, 0xFF6C6C6C)           /* disabled actions */ \
    X(onAccent, 0xFFFFFFFF)               /* text and icons on the accent and other strong fills */ \
    X(icon, 0xFF000000)                   /* dark icons */ \
    X(danger, 0xFFF05B72)                 /* destructive marks, error borders, the current time */ \
    X(dangerText, 0xFFAC4152)             /* error and destructive text */ \
    X(dangerTint, 0xFFFFDBE0)             /* a light danger band */ \
    X(alert, 0xFFFF3B30)                  /* red icons and fills */ \
    X(alertPressed, 0xFFC62828)           /* a pressed red control */ \
    X(success, 0xFF34C759)                /* success icons and marks */ \
    X(successText, 0xFF218039)            /* success text */ \
    X(successTint, 0xFFE8F8EE)            /* a light success band */ \
    X(warning, 0xFFFFB800)                /* rating stars */ \
    X(warningBorder, 0xFFFDD835)          /* a note band outline */ \
    X(warningTint, 0xFFFFFDE7)            /* a note band */ \
    X(noteTint, 0xFFFFF8DC)               /* a highlighted note */ \
    X(anyoneTint, 0xFFF8BBD0)             /* the "anyone" tile */ \
    X(conversationGreen, 0xFF337636)      /* conversation status: AI handles, booked */ \
    X(conversationOrange, 0xFF975A00)     /* conversation status: forwarding, reschedule */ \
    X(conversationPurple, 0xFF9C27B0)     /* conversation status: need review, review */ \
    X(conversationRed, 0xFFBA373E)        /* conversation status: cancelled */ \
    X(conversationGreenTint, 0x14337636)  /* the selected "AI handles" tile */ \
    X(conversationOrangeTint, 0x14975A00) /* the selected "Forwarding" tile */ \
    X(conversationPurpleTint, 0x149C27B0) /* the selected "Need review" tile */ \
    X(conversationGrey, 0xFF536C79)       /* a conversation without a status */ \
    X(dialogAction, 0xFF9B6870)           /* the alert dialog's action */ \
    X(toastSuccess, 0xFF3A863D)           /* a success toast */ \
    X(toastError, 0xFFC84C5F)             /* a failure toast */ \
    X(statusUnconfirmed, 0xFFFFC05E)      /* status strip: Unconfirmed */ \
    X(statusUnconfirmedBody, 0xFFFFF6E7)  /* status body: Unconfirmed */ \
    X(statusConfirmed, 0xFF73B2FF)        /* status strip: Confirmed */ \
    X(statusConfirmedBody, 0xFFE0F0FF)    /* status body: Confirmed */ \
    X(statusCheckIn, 0xFFF7A6B3)          /* status strip: CheckIn */ \
    X(statusCheckInBody, 0xFFFDEDEF)      /* status body: CheckIn */ \
    X(statusInService, 0xFFCC80FC)        /* status strip: InService */ \
    X(statusInServiceBody, 0xFFF1E8F7)    /* status body: InService */ \
    X(statusNoShow, 0xFF7A7A7A)           /* status strip: NoShow */ \
    X(statusNoShowBody, 0xFFEBEBEB)       /* status body: NoShow */ \
    X(statusCompleted, 0xFF23A26D)        /* status strip: Completed */ \
    X(statusCompletedBody, 0xFFE7F4ED)    /* status body: Completed */ \
    X(statusCancelled, 0xFFF05B72)        /* status strip: Cancelled */ \
    X(statusCancelledBody, 0x80E7F4ED)    /* status body: Cancelled */ \
    X(blockedCard, 0xFFEBEBEB)            /* a block time on the calendar */ \
    X(gridLine, 0xFFDDDDDD)               /* the grid's hour lines */ \
    X(gridHalfLine, 0xFFEBEBEB)           /* the grid's half-hour lines */ \
    X(gridClosed, 0xFFF0F0F0)             /* closed hours */ \
    X(gridClosedLine, 0xFFE0E0E0)         /* lines inside closed hours */ \
    X(cardOutline, 0xFF828282)            /* a calendar card's outline */ \
    X(diffAdded, 0xFF15803D)              /* an added item */ \
    X(diffRemoved, 0xFFDC2626)            /* a removed item */ \
    X(diffChanged, 0xFF1D4ED8)            /* a changed item */ \
    X(diffInfo, 0xFF6B7280)               /* an item noted */ \
    X(calendar01, 0xFF8FC8FF)             /* calendar colour 1: strip */ \
    X(calendar01Body, 0xFFE9F3FF)         /* calendar colour 1: body */ \
    X(calendar02, 0xFFF7A6B3)             /* calendar colour 2: strip */ \
    X(calendar02Body, 0xFFFDEDEF)         /* calendar colour 2: body */ \
    X(calendar03, 0xFFC3A5E7)             /* calendar colour 3: strip */ \
    X(calendar03Body, 0xFFF9F7FE)         /* calendar colour 3: body */ \
    X(calendar04, 0xFFFFC05E)             /* calendar colour 4: strip */ \
    X(calendar04Body, 0xFFFFF2DE)         /* calendar colour 4: body */ \
    X(calendar05, 0xFF57C0B5)             /* calendar colour 5: strip */ \
    X(calendar05Body, 0xFFDDF2F0)         /* calendar colour 5: body */ \
    X(calendar06, 0xFFFFBBE0)             /* calendar colour 6: strip */ \
    X(calendar06Body, 0xFFFFF1F9)         /* calendar colour 6: body */ \
    X(calendar07, 0xFFFFBFA3)             /* calendar colour 7: strip */ \
    X(calendar07Body, 0xFFFFEFE8)         /* calendar colour 7: body */ \
    X(calendar08, 0xFFFFD6A5)             /* calendar colour 8: strip */ \
    X(calendar08Body, 0xFFFFF4E9)         /* calendar colour 8: body */ \
    X(calendar09, 0xFFAFCBFF)             /* calendar colour 9: strip */ \
    X(calendar09Body, 0xFFF1F6FF)         /* calendar colour 9: body */ \
    X(calendar10, 0xFFFF9CEE)             /* calendar colour 10: strip */ \
    X(calendar10Body, 0xFFFFF0FB)         /* calendar colour 10: body */ \
    X(calendar11, 0xFFD5AAFF)             /* calendar colour 11: strip */ \
    X(calendar11Body, 0xFFF8F3FF)         /* calendar colour 11: body */ \
    X(calendar12, 0xFFFFE5B4)             /* calendar colour 12: strip */ \
    X(calendar12Body, 0xFFFFF8ED)         /* calendar colour 12: body */ \
    X(calendar13, 0xFFF5B9A3)             /* calendar colour 13: strip */ \
    X(calendar13Body, 0xFFFFF0EB)         /* calendar colour 13: body */ \
    X(calendar14, 0xFFB8D1FF)             /* calendar colour 14: strip */ \
    X(calendar14Body, 0xFFF2F7FF)         /* calendar colour 14: body */ \
    X(calendar15, 0xFFE2A5FF)             /* calendar colour 15: strip */ \
    X(calendar15Body, 0xFFFAF0FF)         /* calendar colour 15: body */ \
    X(calendar16, 0xFFFFD2DD)             /* calendar colour 16: strip */ \
    X(calendar16Body, 0xFFFFF6F8)         /* calendar colour 16: body */ \
    X(calendar17, 0xFF7FD1D1)             /* calendar colour 17: strip */ \
    X(calendar17Body, 0xFFE5F6F6)         /* calendar colour 17: body */ \
    X(calendar18, 0xFFF6C37B)             /* calendar colour 18: strip */ \
    X(calendar18Body, 0xFFFFF6E7)         /* calendar colour 18: body */ \
    X(calendar19, 0xFF95D2C6)             /* calendar colour 19: strip */ \
    X(calendar19Body, 0xFFE6F7F4)         /* calendar colour 19: body */ \
    X(calendar20, 0xFFFFB7B2)             /* calendar colour 20: strip */ \
    X(calendar20Body, 0xFFFFEFEF)         /* calendar colour 20: body */ \
    X(calendar21, 0xFFB5B9FF)             /* calendar colour 21: strip */ \
    X(calendar21Body, 0xFFF3F4FF)         /* calendar colour 21: body */ \
    X(calendar22, 0xFFFFA8A8)             /* calendar colour 22: strip */ \
    X(calendar22Body, 0xFFFFECEC)         /* calendar colour 22: body */
// clang-format on
