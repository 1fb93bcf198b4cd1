// Profile, match history and collection pages.
const collectionEn = {
  "profile.skins.seeAll": "See all skins",
  "profile.skins.seeAllMore": "See all skins (+{n})",
};

export default collectionEn;
