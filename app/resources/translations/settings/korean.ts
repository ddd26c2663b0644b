<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
    <name>BackSuggestPage</name>
    <message>
        <source>BackSuggestPage</source>
        <translation>의견 및 제안</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>의견 및 제안</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Up to 999 characters</source>
        <translation>최대 999자까지 입력할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>CommentTextEdit</name>
    <message>
        <source>Please give your comments or suggestions.</source>
        <translation>의견이나 제안을 남겨 주세요.</translation>
    </message>
</context>
<context>
    <name>FeedBackWgt</name>
    <message>
        <source>FeedBackWgt</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>의견 및 제안</translation>
    </message>
    <message>
        <source>满意度调查</source>
        <translation>만족도 조사</translation>
    </message>
</context>
<context>
    <name>SatisfySurveyPage</name>
    <message>
        <source>最小化</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>满意度调查</source>
        <translation>만족도 조사</translation>
    </message>
    <message>
        <source>调查只需一分钟，您的反馈将帮助我们改进产品</source>
        <translation>1분이면 끝납니다. 보내 주신 의견은 제품 개선에 활용됩니다.</translation>
    </message>
    <message>
        <source>您的年龄段是？</source>
        <translation>연령대를 선택해 주세요.</translation>
    </message>
    <message>
        <source>18岁以下</source>
        <translation>18세 미만</translation>
    </message>
    <message>
        <source>18-31岁</source>
        <translation>18~31세</translation>
    </message>
    <message>
        <source>32-40岁</source>
        <translation>32~40세</translation>
    </message>
    <message>
        <source>41-50岁</source>
        <translation>41~50세</translation>
    </message>
    <message>
        <source>50岁以上</source>
        <translation>51세 이상</translation>
    </message>
    <message>
        <source>您对以下功能的满意度如何？</source>
        <translation>다음 기능에 얼마나 만족하십니까?</translation>
    </message>
    <message>
        <source>休息提醒</source>
        <translation>휴식 알림</translation>
    </message>
    <message>
        <source>很满意</source>
        <translation>매우 만족</translation>
    </message>
    <message>
        <source>满意</source>
        <translation>만족</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>不满意</source>
        <translation>불만족</translation>
    </message>
    <message>
        <source>很不满意</source>
        <translation>매우 불만족</translation>
    </message>
    <message>
        <source>距离提醒</source>
        <translation>거리 알림</translation>
    </message>
    <message>
        <source>坐姿提醒</source>
        <translation>자세 알림</translation>
    </message>
    <message>
        <source>注意力提醒</source>
        <translation>집중력 알림</translation>
    </message>
    <message>
        <source>疲劳提醒</source>
        <translation>피로 알림</translation>
    </message>
    <message>
        <source>您是否会向朋友推荐 Torvex Senzo？</source>
        <translation>Torvex Senzo를 친구에게 추천하시겠습니까?</translation>
    </message>
    <message>
        <source>会</source>
        <translation>예</translation>
    </message>
    <message>
        <source>不会</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>您对 Torvex Senzo 还有哪些期待和建议？</source>
        <translation>Torvex Senzo에 바라는 점이나 제안이 있으십니까?</translation>
    </message>
    <message>
        <source>请写下您的建议（选填）</source>
        <translation>제안 사항을 입력해 주세요(선택)</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>这道题未完成</source>
        <translation>이 질문에 답해 주세요</translation>
    </message>
    <message>
        <source>已完成，感谢您的参与！</source>
        <translation>완료되었습니다. 참여해 주셔서 감사합니다!</translation>
    </message>
    <message>
        <source>SatisfySurveyPage</source>
        <translation>만족도 조사</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>SettingPage</source>
        <translation>알림 설정</translation>
    </message>
    <message>
        <source>提醒设置</source>
        <translation>알림 설정</translation>
    </message>
    <message>
        <source>弹窗提醒</source>
        <translation>팝업 알림</translation>
    </message>
    <message>
        <source>语音提醒</source>
        <translation>음성 알림</translation>
    </message>
    <message>
        <source>休息提醒</source>
        <translation>휴식 알림</translation>
    </message>
    <message>
        <source>此功能需要开启摄像头</source>
        <translation>이 기능은 카메라가 필요합니다</translation>
    </message>
    <message>
        <source>距离提醒</source>
        <translation>거리 알림</translation>
    </message>
    <message>
        <source>坐姿提醒</source>
        <translation>자세 알림</translation>
    </message>
    <message>
        <source>注意力提醒</source>
        <translation>집중력 알림</translation>
    </message>
    <message>
        <source>疲劳提醒</source>
        <translation>피로 알림</translation>
    </message>
    <message>
        <source>休息间隔</source>
        <translation>휴식 간격</translation>
    </message>
    <message>
        <source>20分钟</source>
        <translation>20분</translation>
    </message>
    <message>
        <source>40分钟</source>
        <translation>40분</translation>
    </message>
    <message>
        <source>1小时</source>
        <translation>1시간</translation>
    </message>
    <message>
        <source>2小时</source>
        <translation>2시간</translation>
    </message>
    <message>
        <source>3小时</source>
        <translation>3시간</translation>
    </message>
    <message>
        <source>到时自动锁屏</source>
        <translation>자동 화면 잠금</translation>
    </message>
    <message>
        <source>距离限制</source>
        <translation>거리 기준</translation>
    </message>
    <message>
        <source>30厘米</source>
        <translation>30cm</translation>
    </message>
    <message>
        <source>35厘米</source>
        <translation>35cm</translation>
    </message>
    <message>
        <source>40厘米</source>
        <translation>40cm</translation>
    </message>
    <message>
        <source>45厘米</source>
        <translation>45cm</translation>
    </message>
    <message>
        <source>50厘米</source>
        <translation>50cm</translation>
    </message>
    <message>
        <source>严格程度</source>
        <translation>엄격도</translation>
    </message>
    <message>
        <source>强</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>中</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>普通模式</source>
        <translation>일반 모드</translation>
    </message>
    <message>
        <source>青少年模式</source>
        <translation>학생 모드</translation>
    </message>
    <message>
        <source>拍照间隔</source>
        <translation>촬영 간격</translation>
    </message>
    <message>
        <source>10秒</source>
        <translation>10초</translation>
    </message>
    <message>
        <source>30秒</source>
        <translation>30초</translation>
    </message>
    <message>
        <source>1分钟</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>  摄像头已开启</source>
        <translation>  카메라가 켜졌습니다</translation>
    </message>
    <message>
        <source>20min</source>
        <translation>20분</translation>
    </message>
    <message>
        <source>40min</source>
        <translation>40분</translation>
    </message>
    <message>
        <source>1hr</source>
        <translation>1시간</translation>
    </message>
    <message>
        <source>2hr</source>
        <translation>2시간</translation>
    </message>
    <message>
        <source>30min</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>3hr</source>
        <translation>3시간</translation>
    </message>
    <message>
        <source>You cannot use this feature without turning on the camera.</source>
        <translation>카메라를 켜야
이 기능을 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Camera failed to turn on, this feature is not available</source>
        <translation>카메라를 켤 수 없어 이 기능을 사용할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>SystemSettingsWgt</name>
    <message>
        <source>SystemSettingsWgt</source>
        <translation>시스템 설정</translation>
    </message>
    <message>
        <source>开机自动启动</source>
        <translation>로그인 시 자동 실행</translation>
    </message>
    <message>
        <source>未接通电源时暂停检测</source>
        <translation>배터리 사용 시 일시 중지</translation>
    </message>
    <message>
        <source>连接外接显示器时暂停检测</source>
        <translation>외부 모니터 연결 시 일시 중지</translation>
    </message>
</context>
<context>
    <name>SoftwareLicenseWgt</name>
    <message>
        <source>软件许可协议</source>
        <translation>소프트웨어 라이선스 계약</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>소프트웨어 라이선스 계약</translation>
    </message>
    <message>
        <source>Other Agreements</source>
        <translation>기타 계약</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
</context>
<context>
    <name>StartPageWgt</name>
    <message>
        <source>最小化</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>引导正确坐姿</source>
        <translation>바른 자세로 안내</translation>
    </message>
    <message>
        <source>推荐合适距离</source>
        <translation>알맞은 거리 추천</translation>
    </message>
    <message>
        <source>记录使用时长</source>
        <translation>사용 시간 기록</translation>
    </message>
    <message>
        <source>普通模式</source>
        <translation>일반 모드</translation>
    </message>
    <message>
        <source>青少年模式</source>
        <translation>학생 모드</translation>
    </message>
    <message>
        <source>我已阅读并同意 Torvex 的</source>
        <translation>다음 내용을 읽고 동의합니다:</translation>
    </message>
    <message>
        <source>软件许可协议</source>
        <translation>라이선스 계약</translation>
    </message>
    <message>
        <source>、</source>
        <translation>,</translation>
    </message>
    <message>
        <source>其他软件协议</source>
        <translation>기타 계약</translation>
    </message>
    <message>
        <source>和</source>
        <translation>및</translation>
    </message>
    <message>
        <source>隐私保护政策</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>加入 Torvex 产品用户体验改善计划</source>
        <translation>사용자 경험 개선 프로그램 참여</translation>
    </message>
    <message>
        <source>提醒灵活适度，减少打扰</source>
        <translation>유연한 알림, 방해는 적게</translation>
    </message>
    <message>
        <source>严格督促，趣味引导</source>
        <translation>꼼꼼한 관리, 재미있는 안내</translation>
    </message>
    <message>
        <source>Day %1 taking care of you</source>
        <translation>Torvex Senzo가 함께한 지 %1일째</translation>
    </message>
    <message>
        <source>Day 1 taking care of you</source>
        <translation>Torvex Senzo와 함께하는 첫날</translation>
    </message>
    <message>
        <source>StartPageWgt</source>
        <translation>환영합니다</translation>
    </message>
</context>
<context>
    <name>LicenseSettingsWgt</name>
    <message>
        <source>软件许可协议</source>
        <translation>소프트웨어 라이선스 계약</translation>
    </message>
    <message>
        <source>其他软件协议</source>
        <translation>기타 소프트웨어 계약</translation>
    </message>
    <message>
        <source>隐私保护政策</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Help us improve the app by
allowing the collection of
anonymous usage data</source>
        <translation>익명 사용 데이터 수집을
허용하여 앱 개선에
참여하기</translation>
    </message>
    <message>
        <source>LicenseSettingsWgt</source>
        <translation>계약</translation>
    </message>
</context>
<context>
    <name>UserSettingWgt</name>
    <message>
        <source>开机自动启动</source>
        <translation>로그인 시 자동 실행</translation>
    </message>
    <message>
        <source>未接通电源时暂停检测</source>
        <translation>배터리 사용 시 일시 중지</translation>
    </message>
    <message>
        <source>连接外接显示器时暂停检测</source>
        <translation>외부 모니터 연결 시
일시 중지</translation>
    </message>
    <message>
        <source>软件许可协议</source>
        <translation>소프트웨어 라이선스 계약</translation>
    </message>
    <message>
        <source>其他软件协议</source>
        <translation>기타 소프트웨어 계약</translation>
    </message>
    <message>
        <source>隐私保护政策</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>加入产品用户体验
改善计划</source>
        <translation>사용자 경험 개선
프로그램 참여</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Currently the latest version</source>
        <translation>최신 버전입니다</translation>
    </message>
    <message>
        <source>New version detected</source>
        <translation>새 버전이 있습니다</translation>
    </message>
    <message>
        <source>UserSettingWgt</source>
        <translation>설정</translation>
    </message>
</context>
</TS>
